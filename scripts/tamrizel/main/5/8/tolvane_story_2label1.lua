local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_sup.png","chara/qk_04_f2c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ご無礼を、$LASTNAME殿。殿がよく、私に\nこうしてくださったもので。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、慌てたように手を引っ込\nめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ……！');","KWA();","EEN('label2');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
