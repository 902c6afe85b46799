local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あの人は何かを確かめるように目を細めて、\nしばらく黙り込んだ。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
