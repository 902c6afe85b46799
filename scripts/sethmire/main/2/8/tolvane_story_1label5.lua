local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、もう少しだけ外にいちゃだめか？');","KWA();","NAM('セスマイア');","MES('頼むよ、$FIRSTNAMEちゃん。家の前から動かな\nいからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。お庭で遊ぶなら、いいで\nすよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなにしょんぼりされたら、断れないよ)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
