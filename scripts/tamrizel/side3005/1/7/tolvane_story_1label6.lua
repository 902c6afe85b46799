local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……たまたまです。他意はありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('たまたま、お菓子の本を？');","KWA();","NAM('タムリゼル');","MES('たまたまです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(耳が赤い……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。じゃあ先生、よろしくお願いします。');","KWA();","NAM('タムリゼル');","MES('先生はおやめなさい。……木べらは、もっと\nゆっくり回すのです。');","KWA();","EEN('label7');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
