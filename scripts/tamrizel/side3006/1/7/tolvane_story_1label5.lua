local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは甘い卵焼きを好むと、オルラヴィン\nに聞きました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わざわざ聞いてくれたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嬉しい……)');","KWA();","NAM('タムリゼル');","MES('今日は、お返しの日ですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんの分も、甘いですよ？');","KWA();","EEN('label6');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
