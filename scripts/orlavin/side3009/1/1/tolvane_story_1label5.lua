local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEが布団に埋もれて、歩く布団みたい\nになっていたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だからって、いきなり抱きつかないでくださ\nい……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心臓の音、背中越しに聞こえてないかな)');","KWA();","EEN('label6');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
