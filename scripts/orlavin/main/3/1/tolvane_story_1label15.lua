local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('別の夜に消えた者が、同じこの時代にたどり\n着く。解せませんね。');","KWA();","NAM('タムリゼル');","MES('榊、その十年のあいだに、何かわかったこと\nはありますか。');","KWA();","EEN('label16');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
