local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct109.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('名刺……？\u3000株式会社ひいらぎ、代表、柊カ\nルヴォルン……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ、カルヴォルンさんの会社ですか！？');","KWA();","NAM('タムリゼル');","MES('引っ越し屋の主人に腕を見込まれ、独り立ち\nを勧められたそうです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('引っ越しのお仕事から、会社まで作っちゃっ\nたんですか？');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
