local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……よし。ここまでは、うまくいったな。');","KWA();","NAM('$OWNER');","NAR('いつの間にか、隣にセスマイアさんが立って\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。戻ってたんですね。');","KWA();","EEN('label5');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
