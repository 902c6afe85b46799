local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('急いで着替えて部屋を出ると、オルラヴィン\nさんは廊下で私を待っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました。');","KWA();","EEN('label3');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
