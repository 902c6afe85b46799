local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('残さず食べてくれたら、今夜は僕が褒めてあ\nげる。');","KWA();","NAM('オルラヴィン');","MES('空っぽのお弁当箱を見ると、僕まで嬉しくな\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、一粒も残しません。行ってきます。');","KWA();","NAM('オルラヴィン');","MES('よろしい。それなら、行ってらっしゃい、\n$FIRSTNAMEさん。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
