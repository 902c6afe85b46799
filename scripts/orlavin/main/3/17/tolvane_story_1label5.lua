local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はコートを腕にかけたまま、私の机の\n前で足を止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、新雑誌の推薦の件なんですけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長の目、なんだかいつもより冷たい)');","KWA();","EEN('label6');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
