local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(電車の中……。洋服を着ている人が、一人\nもいない)');","KWA();","EEN('NULL');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
