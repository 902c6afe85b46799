local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル。帰る道を探す役目は、貴様に任\nせる。');","KWA();","NAM('カルヴォルン');","MES('軍師殿と力を合わせ、この地の書物を片端か\nら当たれ。');","KWA();","EEN('label2');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
