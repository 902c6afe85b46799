local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……かたじけない。大切に拝読します。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは本を受け取ると、さっそく\n最初のページを開いた。');","KWA();","EEN('label5');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
