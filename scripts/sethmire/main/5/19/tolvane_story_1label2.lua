local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、$FIRSTNAME。俺、昔から戦になると、自\n分が自分じゃなくなるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('自分じゃ、なくなる……？');","KWA();","NAM('セスマイア');","MES('頭の中が真っ白になって、気づいたら、周り\nに誰も立ってねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが言っていたのは、そのことだったん\nですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「誰より先に駆けて、誰より多く斬る。笑\nいながら」……)');","KWA();","EEN('label3');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
