local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。顔で稼ぐ仕事、か。');","KWA();","NAM('オルラヴィン');","MES('顔だけじゃないって、前にも言ったよ。');","KWA();","EEN('label14');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
