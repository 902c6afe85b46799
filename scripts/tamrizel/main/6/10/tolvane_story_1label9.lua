local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼルのことは、僕らに任せて。');","KWA();","NAM('オルラヴィン');","MES('君は、君の戦をすればいい。それが、何より\nの望みのはずだよ。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
