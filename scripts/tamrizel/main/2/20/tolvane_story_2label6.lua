local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":["sound/qk_04_02_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……蓮司のことは、あとで確かめます。それ\nよりも、あなたです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私ですか？');","KWA();","NAM('$OWNER');","NAR('刀を鞘に納めると、タムリゼルさんはまっす\nぐ私に向き直った。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
