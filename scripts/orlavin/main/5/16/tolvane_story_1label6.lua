local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、そこに立って。波のすぐそば\nに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ここですか。');","KWA();","NAM('$OWNER');","NAR('言われるまま、波打ち際に立つ。');","KWA();","NAM('オルラヴィン');","MES('そう。そのまま、こっちを見て。');","KWA();","EEN('label7');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
