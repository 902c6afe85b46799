local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お、いよいよ本番か？\u3000気合い入ってるじゃ\nねえか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。大事な日なので、邪魔しな\nいでくださいね。');","KWA();","EEN('label3');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
