local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿。この世で名を上げるには、まず何か\nら始める。');","KWA();","NAM('カルヴォルン');","MES('我らの身なりは、この世では目立ちすぎると\n$FIRSTNAMEも申していた。');","KWA();","NAM('カルヴォルン');","MES('ならば、この世の装束をそろえよ。話はそれ\nからだ。');","KWA();","EEN('label2');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
