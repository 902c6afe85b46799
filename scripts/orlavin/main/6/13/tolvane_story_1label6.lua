local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だから、残りの日を君と過ごしたいんだ。');","KWA();","NAM('$OWNER');","NAR('あの人はそう言って、私の手を取った。');","KWA();","NAM('$OWNER');","NAR('いつもより、少し強い力だった。');","KWA();","NAM('オルラヴィン');","MES('撮影の仕事も、もう断ってきた。');","KWA();","NAM('オルラヴィン');","MES('事務所の人には、遠くへ行くことになったと\n話したよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、そこまで決めてたんですね。');","KWA();","EEN('label7');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
