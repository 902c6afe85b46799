local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(裏付けのないことは書けない、か……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんが話してくれたこと、本当\nのことなのに)');","KWA();","NAM('$OWNER');","NAR('駅からの帰り道、足取りはいつになく重かっ\nた。');","KWA();","NAM('$OWNER');","NAR('「……家主殿？」と、街灯の陰から、聞き慣\nれた声が私を呼んだ。');","KWA();","EEN('label5');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
