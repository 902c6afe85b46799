local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('僕が、カルヴォルンの仕事を？');","KWA();","NAM('オルラヴィン');","MES('……ごめん。今は、撮影で手一杯なんだ。も\nう少し待ってもらえないかな。');","KWA();","EEN('label13');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
