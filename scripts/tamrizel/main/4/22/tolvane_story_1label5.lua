local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。今日は、早かったね。\nごはん、温めようか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい。今日は、いいです。');","KWA();","EEN('label6');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
