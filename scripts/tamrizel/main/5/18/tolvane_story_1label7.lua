local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('やあ、蓮司。待っていたよ。');","KWA();","NAM('榊');","MES('カルヴォルン殿から、知らせをいただきまし\nて。');","KWA();","NAM('榊');","MES('帰る手立てが見つかったと。……おめでとう\nございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label8');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
