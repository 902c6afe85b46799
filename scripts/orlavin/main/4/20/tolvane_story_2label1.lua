local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……幸せだな。こんな気持ちになったのは、\n生まれて初めてだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……幸せです。');","KWA();","NAM('$OWNER');","NAR('そう答えたとたん、なぜか涙がこぼれそうに\nなる。嬉しいはずなのに、胸の奥がきゅっと\n締めつけられる。');","KWA();","EEN('label2');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
