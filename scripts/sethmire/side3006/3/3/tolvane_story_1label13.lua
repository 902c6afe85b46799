local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん。これ、俺からのお返しだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私に、いただけるんですか？');","KWA();","NAM('セスマイア');","MES('君以外に、誰がいるんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます……！');","KWA();","NAM('セスマイア');","MES('開けてみてくれよ。');","KWA();","EEN('NULL');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
