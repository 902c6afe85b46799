local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('次は俺だな！\u3000蓮司、動きやすいのにしてく\nれよ。');","KWA();","EEN('label12');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
