local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_sup.png","chara/qk_04_f9a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('答えなさい！\u3000ここはどこです。黙っている\nなら、この窓を破って入りますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください！\u3000今、開けますから！');","KWA();","NAM('？？？');","MES('……刀は、抜かずにおきましょう。今のとこ\nろは。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
