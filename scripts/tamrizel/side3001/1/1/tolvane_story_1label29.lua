local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":["sound/qk_04_1000_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('寝坊はさせません。必ずお起こしします。');","KWA();","NAM('タムリゼル');","MES('ですから今は、安心してお休みなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……おやすみなさい、タムリゼルさん。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label30');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
