local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('遅くなる時は、必ず連絡してね。皆、待って\nるから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、ですか？');","KWA();","NAM('オルラヴィン');","MES('そう、皆。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……なんだか、怪しいです。');","KWA();","NAM('オルラヴィン');","MES('ふふ。夜になれば、わかるよ。');","KWA();","EEN('label8');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
