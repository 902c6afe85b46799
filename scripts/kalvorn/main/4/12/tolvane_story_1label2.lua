local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('違います！\u3000そんなこと、考えてません！');","KWA();","NAM('カルヴォルン');","MES('声が裏返っておるぞ。');","KWA();","NAM('カルヴォルン');","MES('嘘の下手さは、タムリゼルといい勝負だな。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
