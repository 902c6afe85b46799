local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ba_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('行ったか。');","KWA();","NAM('カルヴォルン');","MES('あの家主ならば、必ず連れ戻すであろう。');","KWA();","EEN('label16');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
