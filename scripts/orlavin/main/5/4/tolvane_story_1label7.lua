local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル、貴様は俺と来い。');","KWA();","NAM('カルヴォルン');","MES('先方との話には、貴様の頭が要る。');","KWA();","NAM('カルヴォルン');","MES('ひよっこは、それが済んでから参れ。');","KWA();","EEN('label8');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
