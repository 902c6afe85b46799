local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……私も、きっと見ます。');","KWA();","NAM('セスマイア');","MES('へへ。なら、おあいこだ。');","KWA();","NAM('セスマイア');","MES('おかえり。こんな遅くまで、本当にお疲れさ\nん。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
