local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct196.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(四人のことを全部は話せなくても、暮らし\nのことなら相談できる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんなら、きっと笑わずに聞いてくれる)');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
