local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よいでしょう。セスマイア、あなたも刀を置\nいていきなさい。');","KWA();","NAM('タムリゼル');","MES('蓮司は、この方のそばに残るように。');","KWA();","EEN('label14');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
