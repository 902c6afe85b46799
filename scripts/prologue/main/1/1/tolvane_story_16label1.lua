local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おお、これがこの国の着物か！\u3000軽くて動き\nやすいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('従兄たちが置いていった服ですけど、大きさ\nが合ってよかったです。');","KWA();","NAM('$OWNER');","NAR('鎧を脱いだセスマイアさんは、どこにでもい\nそうな爽やかな青年に見えた。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
