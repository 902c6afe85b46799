local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('開いた戸口に立っていたのは、タムリゼルさ\nんだった。');","KWA();","NAM('タムリゼル');","MES('何事ですか、今の悲鳴は！');","KWA();","NAM('タムリゼル');","MES('……カルヴォルン。なぜ、あなたが家主殿の\n寝所にいるのです。');","KWA();","EEN('label8');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
