local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四つ、家の仕事は皆で分ける。飯の支度も洗\nい物も、家主一人には任せん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、いいんですか？');","KWA();","NAM('カルヴォルン');","MES('城でも、それぞれに務めがあった。ここでも\n同じことだ。');","KWA();","EEN('label9');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
