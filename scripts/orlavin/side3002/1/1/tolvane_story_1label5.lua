local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('僕は前掛けを外して、二階の$FIRSTNAMEの部屋\nへ向かった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
