local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルン、$FIRSTNAMEが丸めた団子は、で\nきれば僕に残しておいてほしいんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！？');","KWA();","NAM('$OWNER');","NAR('真顔で言うオルラヴィンさんに、思わず顔が\n熱くなった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('み、みんなで食べるために作ったんですよ。');","KWA();","EEN('label12');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
