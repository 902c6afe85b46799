local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('けれど、どうしてもまぶたが動かなかった。');","KWA();","NAM('$OWNER');","NAR('枕元の気配がすっと離れていき、やがて床が\n小さくきしんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、目を開けたら、あの人の決心が揺らい\nでしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、ここで何も言わずにいたら、私\nはきっと一生、この夜のことを悔やみ続ける\nことになる)');","KWA();","NAM('$OWNER');","NAR('戸が閉まる小さな音がした。');","KWA();","NAM('$OWNER');","NAR('廊下を歩く足音が、階段のほうへと消えてい\nく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……行っちゃった)');","KWA();","NAM('$OWNER');","NAR('私は目を開けて、暗い天井を見つめた。');","KWA();","EEN('NULL');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
