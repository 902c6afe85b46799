local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、隣を歩いていた榊さんが、ふいに足\nを止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000榊さん？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(後ろに、何かあるのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、どうかしたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('忘れ物でもしました？');","KWA();","EEN('label9');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
