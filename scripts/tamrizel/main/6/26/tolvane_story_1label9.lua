local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ただし、一つだけ条件がある。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル。帰る日まで、家主を守り抜け。');","KWA();","NAM('カルヴォルン');","MES('この世で果たすべき務めを果たさずして、元\nの世へは帰さん。');","KWA();","NAM('カルヴォルン');","MES('よいな。');","KWA();","EEN('label10');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
