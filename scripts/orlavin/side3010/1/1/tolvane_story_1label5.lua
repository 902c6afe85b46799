local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あるよ。$FIRSTNAMEの足音は、春の雨みたいに\n静かなんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。朝から何を言ってるんですか。');","KWA();","NAM('$OWNER');","NAR('照れ隠しに花壇をのぞき込むと、小さな双葉\nが朝露に光っていた。');","KWA();","EEN('label6');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
