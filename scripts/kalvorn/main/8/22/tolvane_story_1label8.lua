local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct94.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('厚い雲が割れて、城下に、まぶしい光が降り\n注いでいった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
