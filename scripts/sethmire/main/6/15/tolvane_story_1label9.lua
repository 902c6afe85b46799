local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04ba_up.png","chara/qk_04_f4b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('夜明け前、雷は、あの城跡の石垣の上に落ち\nるのです。');","KWA();","NAM('タムリゼル');","MES('我らは、そこで雷を待ちます。');","KWA();","EEN('label10');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
