local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……見ていたよ。全部ね。');","KWA();","NAM('$OWNER');","NAR('暗がりのソファに、オルラヴィンさんが座っ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、起きてたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと、ここにいたの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ていたなら、どうして……。');","KWA();","EEN('label10');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
