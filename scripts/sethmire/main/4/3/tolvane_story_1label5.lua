local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私だけが、いつまでも同じ場所で足踏みし\nてる)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
