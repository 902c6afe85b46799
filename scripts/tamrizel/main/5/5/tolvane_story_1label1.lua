local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('蓮司。この方を、頼みます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、畳に手をついて、榊さん\nに深く頭を下げた。');","KWA();","EEN('label2');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
