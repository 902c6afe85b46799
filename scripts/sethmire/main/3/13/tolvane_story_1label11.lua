local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_d_horse_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルルッ……。');","KWA();","NAM('$OWNER');","NAR('庭の隅で、馬が首を高く上げていた。一本の\n木の上を、じっと見つめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの木の上に、いるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('教えてくれたの？\u3000ありがとう。');","KWA();","EEN('label12');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
