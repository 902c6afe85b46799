local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイアは、出かける前も君のことばかり\n話していたよ。');","KWA();","NAM('オルラヴィン');","MES('「$FIRSTNAMEちゃんは、ちゃんと飯を食ってる\nか」って、三回も聞かれたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……。セスマイアさんらしいです。');","KWA();","EEN('label8');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
