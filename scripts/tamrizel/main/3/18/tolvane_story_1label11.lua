local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":["sound/qk_04_03_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('役人に呼び止められたあなたを見た時、私は\n思い知ったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('思い知った……？');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
