local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('げっ、それだけは勘弁しろって。');","KWA();","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。あいつを止めてくれ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。飲みすぎなければ、大丈夫ですよ。');","KWA();","EEN('label6');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
