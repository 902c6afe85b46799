local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……っと、忘れるところだった。くどいよう\nだけど、言っとくぜ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、俺にちゃんと恩返しをさせ\nてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('恩返しなんて、そんな……。');","KWA();","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
