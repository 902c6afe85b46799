local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f8_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('君が、隙あらばつまみ食いしようとするから\nだよ。');","KWA();","NAM('セスマイア');","MES('一個だけだって！\u3000一個くらい、いいじゃね\nえか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ふふ。二人とも、相変わらずだなあ)');","KWA();","NAM('$OWNER');","NAR('「一個だけ」「乾杯が先」――言い合いは、\nまだ続いている。');","KWA();","EEN('label6');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
