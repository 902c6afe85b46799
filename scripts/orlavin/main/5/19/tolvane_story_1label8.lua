local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","EEN('label9');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
