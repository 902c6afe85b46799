local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺も腹ぺこだ！\u3000今日の朝飯はなんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今すぐ作りますね。皆さん、もう少し待って\nてください。');","KWA();","EEN('label11');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
