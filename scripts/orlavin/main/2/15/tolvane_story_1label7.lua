local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('遠ざかる足音を聞きながら、私はもう一度画\n面に向き直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんが台所に立つ姿なんて、\n正直
全然想像がつかないけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……やっぱり、様子を見に行ったほうがい\nいかな)');","KWA();","NAM('$OWNER');","NAR('キーボードを打つ手を止めては、つい台所の\nほうへ耳を澄ませてしまう。');","KWA();","EEN('label8');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
