local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、僕らは奥で控えていよう。');","KWA();","NAM('セスマイア');","MES('ああ。カルヴォルン、お前もおとなしくして\nろよ。');","KWA();","NAM('$OWNER');","NAR('二人はそう言うと、廊下の奥へと引っ込んで\nいった。');","KWA();","EEN('label12');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
