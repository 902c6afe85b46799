local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それより、$FIRSTNAMEちゃん。ちょっとこっち\n向いてみな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('セスマイア');","MES('やっぱりだ。目の下に、くまができてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなにひどいですか？');","KWA();","EEN('label2');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
