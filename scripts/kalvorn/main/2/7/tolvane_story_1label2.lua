local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('編集部員');","MES('あら、$LASTNAMEさん。榊さんなら、今日は朝\nから取材で出てますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか……。いつ頃戻られますか？');","KWA();","NAM('編集部員');","MES('遅くなるって言ってたから、今日はもう戻ら\nないかも。伝言しましょうか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、大丈夫です。また出直します。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
