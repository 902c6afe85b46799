local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今朝、お前は夢で俺を呼んでおった。行かな\nいで、とな。');","KWA();","NAM('$OWNER');","NAR('顔が一気に熱くなる。名前だけじゃなかった\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そこまで聞こえてたんですか……？');","KWA();","NAM('カルヴォルン');","MES('あれほど大きな声だ。枕元で、しかと聞いた\nわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに近くで……。もう消えてしまいた\nい)');","KWA();","NAM('カルヴォルン');","MES('その夢の続きを、今も見ておるのであろう。');","KWA();","EEN('label7');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
