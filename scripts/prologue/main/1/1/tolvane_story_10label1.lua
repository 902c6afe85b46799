local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02a_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('廊下に出ると、その人は明かりの灯った天井\nを物珍しそうに見上げた。');","KWA();","NAM('？？？');","MES('すごいな、ここ。夜なのに、こんなに明るい\nなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人も、電気を知らないんだ……)');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
