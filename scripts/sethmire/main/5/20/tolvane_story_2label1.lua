local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('足元、気をつけろよ。');","KWA();","NAM('$OWNER');","NAR('庭の小道には、ところどころに小さな灯りが\nともっていた。');","KWA();","NAM('$OWNER');","NAR('つないだ手の温かさだけが、暗がりの中でた\nしかだった。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、歩きながら何度も私の顔\nをのぞき込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「今夜が最後かもしれねえ」って、どうい\nう意味だったんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞きたい。でも、今は聞かないでおこう)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
