local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼルが自ら酒を飲むとは、珍しいこと\nもあるものだ。');","KWA();","NAM('カルヴォルン');","MES('者ども、今宵は存分に飲め！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの号令に、セスマイアさん\nが歓声を上げた。');","KWA();","EEN('label4');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
