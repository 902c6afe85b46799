local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべ、仲直りしたとき……もう決まってい\nたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('知っていて、指切りしたんですか？\u3000仲直り\nの約束、嬉しかったのに！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひどいです……！');","KWA();","EEN('label2');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
