local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バッグを肩にかけて、私は慌ただしく居間を\nあとにした。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
