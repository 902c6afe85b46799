local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、起きてるよね。');","KWA();","NAM('オルラヴィン');","MES('寝たふりをしても、まつげが震えているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ばれちゃいましたか。');","KWA();","NAM('$OWNER');","NAR('身を起こすと、枕元に鎧姿のオルラヴィンさ\nんが膝をついていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、行ってしまうんですか。');","KWA();","EEN('label12');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
