local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ご心配なく、カルヴォルン。この方は、思い\nのほか肝が据わっています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、それ褒めてます？');","KWA();","NAM('タムリゼル');","MES('……行くなら早くなさい。遅れますよ。');","KWA();","EEN('label7');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
