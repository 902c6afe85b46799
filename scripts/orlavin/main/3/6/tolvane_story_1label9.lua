local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('たどり着いたのは、家の近所のファミリーレ\nストランだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここが、軍議の場所……？');","KWA();","EEN('label10');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
