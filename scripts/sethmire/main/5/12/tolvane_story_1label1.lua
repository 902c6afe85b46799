local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ここが、パーティーの会場……。');","KWA();","EEN('label2');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
