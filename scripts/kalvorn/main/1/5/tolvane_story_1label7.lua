local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……破られた時は、私が責めを負わせます。\nどうかお忘れなきよう。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
