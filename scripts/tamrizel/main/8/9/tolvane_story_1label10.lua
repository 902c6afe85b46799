local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、茶化すのはやめなよ。');","KWA();","NAM('オルラヴィン');","MES('タムリゼル、さっきから一度も家主さんの顔\nを見ていないね。');","KWA();","EEN('label11');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
