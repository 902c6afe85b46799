local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。雨はすっかり上がって、空は青く晴れ\n渡っていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
