local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('言うは易い。当てはあるのか。');","KWA();","NAM('オルラヴィン');","MES('あるよ。これを見て。');","KWA();","NAM('カルヴォルン');","MES('何だ、この札は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('名刺……ですよね、それ。');","KWA();","NAM('オルラヴィン');","MES('うん。今朝、服を選んでいたら、知らない人\nに渡されたんだ。');","KWA();","NAM('カルヴォルン');","MES('……胡散臭い。');","KWA();","NAM('オルラヴィン');","MES('そう言うと思った。だから、蓮司にも一緒に\n話を聞いてもらったんだよ。');","KWA();","EEN('label10');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
