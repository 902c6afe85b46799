local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、このたびは本当に申し訳ありません\nでした……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日の朝までに、必ず仕上げてお持ちいたし\nます。');","KWA();","NAM('ゼンブロート');","MES('明日の朝一番よ。一分でも遅れたら、この頁\nはほかの人に回すわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今度こそ間に合わせます。');","KWA();","NAM('ゼンブロート');","MES('それから、仕事中の私語は慎みなさい。');","KWA();","NAM('ゼンブロート');","MES('榊くんは忙しいの。新人の相談役ばかりして\nいられないのよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。気をつけます。');","KWA();","EEN('label8');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
