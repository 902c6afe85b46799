local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……城に残った連中は、どうなったんだろう\nな。');","KWA();","NAM('セスマイア');","MES('俺たちが消えた時、敵はまだ門の外にいたは\nずだ。');","KWA();","EEN('label3');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
