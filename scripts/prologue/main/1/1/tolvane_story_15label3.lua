local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_direct25.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('……今のは何だ。足元がぐらりと傾いだよう\nな。');","KWA();","NAM('セスマイア');","MES('俺もだ。目の前がぐるぐる回って、気持ち悪\nいったらねえ。');","KWA();","NAM('オルラヴィン');","MES('雷に打たれたときと、同じ感じがしたよ。');","KWA();","NAM('タムリゼル');","MES('……妙な術でも使われたのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('術なんて、使えません！');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
