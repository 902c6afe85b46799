local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんが家族みたいに迎えてくれた\nのが、嬉しかったんだよ。');","KWA();","NAM('セスマイア');","MES('だから、君を困らせるやつは許せねえ。それ\nが、さっきの答えだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに、思ってくれてたんですね。');","KWA();","NAM('セスマイア');","MES('へへ、柄にもなく語っちまったな。');","KWA();","NAM('セスマイア');","MES('今の話、ほかのやつらには内緒だぜ。');","KWA();","EEN('NULL');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
