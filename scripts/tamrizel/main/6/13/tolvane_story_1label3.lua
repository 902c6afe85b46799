local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕暮れの住宅街を、駆け足で抜けていく。');","KWA();","NAM('$OWNER');","NAR('門をくぐると、台所の窓から明かりが漏れて\nいた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
