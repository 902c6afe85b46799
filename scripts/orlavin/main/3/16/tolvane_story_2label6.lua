local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、新雑誌の公募の締め切り日)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長、推薦を出してくれたかな。まだ何\nも言われてないけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……大丈夫。編集長が、自分から出してお\nくって言ったんだから)');","KWA();","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
