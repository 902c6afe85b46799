local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿、その……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('タムリゼル');","MES('何と、お詫びを申し上げればよいか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの声も、いつになく上ずって\nいた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
