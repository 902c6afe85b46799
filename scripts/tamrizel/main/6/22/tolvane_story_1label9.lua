local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……待てよ。あの晩、こいつは庭で腹を切ろ\nうとしてた。');","KWA();","NAM('セスマイア');","MES('あの時、俺が止めなけりゃ……。');","KWA();","NAM('セスマイア');","MES('まさか、俺が止めたせいで、こうなったって\nのか？');","KWA();","EEN('label10');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
