local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('話してくれて、ありがとう。');","KWA();","NAM('オルラヴィン');","MES('君は偉いよ。でも、頑張ることと一人で抱え\n込むことは違うんだ。');","KWA();","NAM('オルラヴィン');","MES('苦しいときは、苦しいって言っていい。僕の\n前ではね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……オルラヴィンさんも、そうだったんです\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、本当の気持ちをしまい込んで生きて\nきたんですか。');","KWA();","EEN('label9');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
