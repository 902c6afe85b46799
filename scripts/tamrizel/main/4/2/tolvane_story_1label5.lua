local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('このような刻限まで、何をしておられたので\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！\u3000どうして、こんなところ\nに？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(図書館の帰り、じゃないよね。もう夜の十\n時だし)');","KWA();","NAM('$OWNER');","NAR('灯りの下に出てきたタムリゼルさんは、新し\nい紺の上着の襟を夜風に揺らしていた。');","KWA();","EEN('label6');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
