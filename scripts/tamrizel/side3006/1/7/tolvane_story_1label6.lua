local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……存外、悪くありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、今ちょっと笑った)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(甘いもの、少しだけ好きになってくれたの\nかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごちそうさまでした。とってもおいしかった\nです。');","KWA();","EEN('label7');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
