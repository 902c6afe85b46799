local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は首を振って、榊さんの前にスリッパをそ\nろえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何でもないです。居間は、廊下の奥です。');","KWA();","NAM('$OWNER');","NAR('その先から、テレビの笑い声が漏れ聞こえて\nいた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
