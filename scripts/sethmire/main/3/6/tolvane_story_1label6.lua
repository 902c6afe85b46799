local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('このとおりだ、カルヴォルン！\u3000恩に着る。\n俺はどこまでも、お前についていくぜ！');","KWA();","EEN('label7');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
