local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_l.png","chara/qk_01_f6_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('オルラヴィン、貴様もいつまで浮つく気だ。');","KWA();","NAM('カルヴォルン');","MES('我らは元の地へ戻る手立てを探さねばならん\nのだぞ。');","KWA();","NAM('カルヴォルン');","MES('女にうつつを抜かす暇があるなら、少しは頭\nを使え。');","KWA();","EEN('label11');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
