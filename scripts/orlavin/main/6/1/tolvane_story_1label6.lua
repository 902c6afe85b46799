local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん。次の嵐の夜に、帰る道が開く\nかもしれないんだ。');","KWA();","NAM('オルラヴィン');","MES('それを逃したら、もう二度と帰れない。');","KWA();","NAM('オルラヴィン');","MES('君の世界を取り戻せるのは、僕しかいない。');","KWA();","NAM('オルラヴィン');","MES('……もう、決めたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなの……勝手です。');","KWA();","EEN('label7');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
