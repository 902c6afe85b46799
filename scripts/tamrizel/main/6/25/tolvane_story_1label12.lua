local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('だいたい、あの晩だって、お前は一人で勝手\nに決めやがって。');","KWA();","NAM('セスマイア');","MES('ちっとは、俺たちを頼れよ。');","KWA();","EEN('label13');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
