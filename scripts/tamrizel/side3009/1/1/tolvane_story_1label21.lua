local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":["sound/qk_04_3090_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('あなたの文は、急いで書くより、よく眠った\n朝に書くほうがよい。');","KWA();","NAM('タムリゼル');","MES('私は、あなたの文が好きですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","STO('0');","EEN('label22');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
