local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです。もう二度と、こんなことはしな\nいでください。');","KWA();","NAM('タムリゼル');","MES('……お約束いたします。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、芝に刺さった刃を抜き取\nると、静かに鞘へ納めた。');","KWA();","EEN('label7');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
