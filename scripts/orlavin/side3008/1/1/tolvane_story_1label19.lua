local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('「笑顔」か。君らしい、いい字だね。');","KWA();","NAM('オルラヴィン');","MES('今度は、僕の番。');","KWA();","NAM('オルラヴィン');","MES('見て。これにしたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('「縁」……ですか？');","KWA();","NAM('オルラヴィン');","MES('えにし、と読むんだ。人と人のつながりのこ\nと。$FIRSTNAMEとの縁を、大事にしたくてね。');","KWA();","EEN('label20');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
