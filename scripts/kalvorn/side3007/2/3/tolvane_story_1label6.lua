local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんは、この桜色のやつだろ？\u3000\nカルヴォルンから聞いてるぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('セスマイア');","MES('……んん、似た瓶が二本あったけど……ま、\nいいか！');","KWA();","EEN('label7');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
