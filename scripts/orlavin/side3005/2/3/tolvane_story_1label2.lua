local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('形が崩れても、込めた気持ちは消えない。\n$FIRSTNAMEが教えてくれたことだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が……ですか？');","KWA();","NAM('オルラヴィン');","MES('うん。毎晩、隣で見ていたからね。');","KWA();","EEN('label3');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
