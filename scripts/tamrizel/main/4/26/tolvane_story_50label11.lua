local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お嫌でしたら、改めましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、嫌じゃないです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('むしろ、その……嬉しい、です。');","KWA();","NAM('タムリゼル');","MES('……そうですか。それは何よりです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これからも、そう呼んでください。');","KWA();","EEN('label12');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
