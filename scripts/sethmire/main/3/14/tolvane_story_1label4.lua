local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、その「わあ」は。やっぱり変か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います、驚いたんです。すごく、さっぱり\nして見えて。');","KWA();","EEN('label5');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
