local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f19_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('やはり貴様か。その騒がしい声で、すぐにわ\nかった。');","KWA();","NAM('$OWNER');","NAR('男の人はほっとしたように肩を落とすと、兜\nを脱いで脇に抱えた。');","KWA();","NAM('？？？');","MES('……って、お前かよ。でかい声で怒鳴るな。');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
