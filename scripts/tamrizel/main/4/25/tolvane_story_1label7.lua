local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。少しだけ、元気が出\nてきました。');","KWA();","NAM('タムリゼル');","MES('少しだけでは困ります。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは手綱を取り直すと、馬の首\nをそっと門のほうへ向けた。');","KWA();","NAM('タムリゼル');","MES('もう少し、夜歩きにお付き合いください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、このまま外に出るんですか？');","KWA();","EEN('label8');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
