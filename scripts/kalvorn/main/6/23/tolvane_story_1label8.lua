local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('上へ。あの方は、あなたに会わずに発つおつ\nもりです。');","KWA();","EEN('label9');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
