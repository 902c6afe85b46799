local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('そうだ、言い忘れていた。今夜、テレビに出\nることになったんだよ。');","KWA();","EEN('NULL');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
