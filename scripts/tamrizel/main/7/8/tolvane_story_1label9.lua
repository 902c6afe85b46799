local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f6_lg_r.png","chara/qk_03ea_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('馬は、私が夕方のうちに城跡へ連れてまいり\nます。');","KWA();","NAM('オルラヴィン');","MES('頼もしいね。それなら安心だ。');","KWA();","EEN('label10');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
