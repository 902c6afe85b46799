local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そして、バレンタインを三日後に控えた夜。\n台所の入り口に、背の高い影が立った。');","KWA();","EEN('label19');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
