local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('オルラヴィン');","MES('つかまえた。$FIRSTNAME、一人で運ぶのは危な\nいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！\u3000オ、オルラヴィンさん！？');","KWA();","NAM('$OWNER');","NAR('布団ごと私を後ろから抱きすくめて、オルラ\nヴィンさんがくすりと笑う。');","KWA();","NAM('オルラヴィン');","MES('ふふ、驚かせてしまったかな。');","KWA();","EEN('label5');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
