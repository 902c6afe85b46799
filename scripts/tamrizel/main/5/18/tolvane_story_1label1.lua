local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今宵は、私も少しいただきましょう。');","KWA();","NAM('タムリゼル');","MES('あの夜の酒の礼も、まだでしたから。');","KWA();","EEN('label2');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
