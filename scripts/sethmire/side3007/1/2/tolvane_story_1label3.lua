local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！？\u3000まさか、このまま行く\nつもりですか！');","KWA();","NAM('セスマイア');","MES('当たり前だろ。急がねえと花が散っちまう。');","KWA();","EEN('label4');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
