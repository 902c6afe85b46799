local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('誰より先に駆けて、誰より多く斬る。笑いな\nがらね。……驚いたかい？');","KWA();","NAM('榊');","MES('情に厚いのも本当だよ。でも一度決めたら、\nあいつは迷わない。相手が誰であっても。');","KWA();","NAM('榊');","MES('$LASTNAMEさんは優しいから、心配なんだ。');","KWA();","NAM('榊');","MES('……しゃべりすぎたね。今のは、忘れてくれ\nていい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、待ってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(忘れるなんて、できるわけない)');","KWA();","EEN('label6');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
