local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんと入れ違いに、苗の箱を抱\nえた榊さんが庭へ入ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、休みの日まで、みんなのために動\nいてくれてるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(住民票のことも、お礼を言わなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……それに、会社の話も少し聞いてみたい)');","KWA();","EEN('label4');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
