local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f6c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('うん。決めたんだ。');","KWA();","NAM('オルラヴィン');","MES('僕が帰れば、家主さんの世界は元に戻る。');","KWA();","NAM('オルラヴィン');","MES('今朝、街の言葉が戻りかけているのを見て、\n確かめられたよ。');","KWA();","EEN('label3');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
