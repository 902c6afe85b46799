local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……お味噌汁、しょっぱいです……。');","KWA();","NAM('$OWNER');","NAR('寝台へ歩み寄りかけたまま、私は固まった。\n今朝の汁のことに違いない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……おいしい、です……。');","KWA();","EEN('label13');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
