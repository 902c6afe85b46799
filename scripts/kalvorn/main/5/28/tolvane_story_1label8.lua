local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_04ba_lg_l.png","chara/qk_04_f1c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿……失礼いたしました、家主殿。');","KWA();","NAM('タムリゼル');","MES('ご無事で、何よりでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……今、名前……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ほんの一瞬、いつもと呼び方が違った)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、気まずそうに目をそらし\nた。');","KWA();","EEN('label9');"] ]]
function story_1100050028()
	setupResource(a)
	startScript(b)
end
story_1100050028()
