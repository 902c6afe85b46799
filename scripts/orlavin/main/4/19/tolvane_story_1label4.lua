local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは腕を伸ばして、私を抱き\n寄せた。');","KWA();","NAM('オルラヴィン');","MES('もう、我慢しなくていいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ。泣いたら、また心配させちゃう)');","KWA();","NAM('オルラヴィン');","MES('泣いていいんだ。ここには、僕しかいない。');","KWA();","NAM('$OWNER');","NAR('背中を撫でる手が、あの雨の夜と同じように\n温かかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……うう……。');","KWA();","EEN('label5');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
