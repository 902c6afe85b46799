local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その日の夜、定時を過ぎた編集部には、もう\n私と編集長しか残っていなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……編集長、お呼びでしょうか。');","KWA();","NAM('$OWNER');","NAR('おそるおそる声をかけると、画面から目を離\nさないまま、小さく手招きされた。');","KWA();","NAM('$OWNER');","NAR('机の上には、見覚えのある原稿の束が置かれ\nている。');","KWA();","EEN('label2');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
