local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('階段を下りると、真っ暗なはずの居間に、青\n白い光がぽつんと灯っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰か、いるの……？)');","KWA();","NAM('$OWNER');","NAR('足音を忍ばせて、戸口から中をのぞく。');","KWA();","EEN('label8');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
