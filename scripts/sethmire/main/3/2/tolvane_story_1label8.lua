local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('それで十年、僕らを待っていたのかい？');","KWA();","NAM('榊');","MES('待っていた、とは少し違います。言い伝えを\n追ううちに、確かめたくなったんです。');","KWA();","NAM('榊');","MES('あの嵐の夜に消えた四人が、本当にこの時代\nに現れるのかどうか。');","KWA();","EEN('label9');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
