local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1050_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('見慣れた彼の、見慣れない横顔。');","KWA();","NAM('$OWNER');","NAR('手を伸ばせば届く距離で、街を歩こう。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
