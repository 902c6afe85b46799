local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(私にしか書けないもの、って何だろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ファッション誌に行きたかったことまで、\n編集長は覚えてたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明後日の朝まで……。書けるのは、今夜と\n明日の夜しかない)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
