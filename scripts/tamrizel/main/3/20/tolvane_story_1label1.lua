local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('戸が閉まると、大急ぎで身支度を整えた。');","KWA();","NAM('$OWNER');","NAR('鏡に映った自分の頬が、まだ少し赤い気がす\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし、行こう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(皆さんの新しい服も、早く見てみたいな)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
