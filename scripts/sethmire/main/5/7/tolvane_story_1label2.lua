local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('$LASTNAMEさん。少し、いいかしら。');","KWA();","NAM('ゼンブロート');","MES('先日のこと。あの人に、私を戻すよう頼んだ\nのは、あなただそうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('ゼンブロート');","MES('どうして？\u3000私は、あなたにずいぶんひどい\nことをしたはずよ。');","KWA();","NAM('ゼンブロート');","MES('放っておけば、邪魔な私は消えたのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長に、自分の仕事で認めてもらいたかっ\nたんです。');","KWA();","EEN('label3');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
