local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください。さっきの屈伸で、もう\n脚ががくがくなんですけど……。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんは、体がなまってるだけだっ\nて。');","KWA();","NAM('セスマイア');","MES('毎朝続けりゃ、すぐに慣れるさ。俺が保証す\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎朝……ですか。');","KWA();","EEN('label5');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
