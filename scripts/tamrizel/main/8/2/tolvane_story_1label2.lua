local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は町の引っ越しの仕事を、すべて片づけて\nからだ。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル、貴様はどうする。');","KWA();","EEN('label3');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
