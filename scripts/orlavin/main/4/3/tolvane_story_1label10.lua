local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、こっちですか。');","KWA();","NAM('$OWNER');","NAR('居間をのぞくと、台所のほうから食器を並べ\nる音が聞こえてきた。');","KWA();","EEN('NULL');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
