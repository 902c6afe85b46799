local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('待て待て、蓮司！\u3000その鋏、いったん置けっ\nて！');","KWA();","NAM('セスマイア');","MES('朝は切るって言ったけどな、心の支度っても\nんがあるんだよ！');","KWA();","EEN('label10');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
