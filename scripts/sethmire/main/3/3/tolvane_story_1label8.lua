local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('一つ。タムリゼル、戻る手立てを探れ。');","KWA();","NAM('カルヴォルン');","MES('軍師殿が見落としたものがあるやもしれん。\n道を閉ざすのは、調べ尽くしてからでよい。');","KWA();","EEN('label9');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
