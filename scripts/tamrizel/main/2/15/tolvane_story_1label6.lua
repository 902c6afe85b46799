local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、最後まで断りきれなかった……)');","KWA();","EEN('label7');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
