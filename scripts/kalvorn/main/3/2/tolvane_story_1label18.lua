local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それに、側仕えを置いて屋敷を出ていく主が\nどこにいる。');","KWA();","NAM('カルヴォルン');","MES('お前がどう言おうと、俺はお前の目の届くと\nころにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「別に」なんて言ったのに、どうして少し\nほっとしてるんだろう)');","KWA();","FOU('0','0','0');","EEN('label19');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
