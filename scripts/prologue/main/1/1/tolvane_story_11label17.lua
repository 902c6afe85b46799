local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f7_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('やあ、カルヴォルン。相変わらず怖い顔をし\nているね。');","KWA();","NAM('カルヴォルン');","MES('貴様の緩みきった顔よりはましだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会うなり、火花が散ってる……)');","KWA();","EEN('label18');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
