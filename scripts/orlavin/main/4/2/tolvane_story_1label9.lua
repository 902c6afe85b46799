local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAMEさん。今日、何があったのか\n聞いてもいいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい。今夜は、まだうまく話せ\nそうにありません。');","KWA();","NAM('オルラヴィン');","MES('いいよ。話したくなったら、その時に聞かせ\nて。');","KWA();","EEN('label10');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
