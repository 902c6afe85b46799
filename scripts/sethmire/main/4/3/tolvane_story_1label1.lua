local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('「私なんか」なんて言葉は、君の口から聞き\nたくないな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……すみません、つい。');","KWA();","NAM('オルラヴィン');","MES('謝ることじゃないよ。……やっぱり、会社で\n何かあったんだね。');","KWA();","EEN('label2');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
