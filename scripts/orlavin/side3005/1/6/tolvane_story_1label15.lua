local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('台所の灯りをつけると、冷えた空気の中にほ\nのかなカカオの香りが漂った。');","KWA();","NAM('オルラヴィン');","MES('危なかったね、$FIRSTNAME。さあ、今夜も続き\nをしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今日は、飾りつけまで進めたいです。');","KWA();","EEN('NULL');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
