local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今宵は、ずいぶんと騒がしくなったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい、本当に。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルのことも、俺のことも、恨んでよ\nいぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('恨んだりしません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただ、カルヴォルンさんが刀を抜いた時は、\n息ができなくなりました。');","KWA();","EEN('label5');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
