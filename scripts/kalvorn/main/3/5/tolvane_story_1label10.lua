local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、窮屈な城ほど攻め甲斐がある。');","KWA();","NAM('カルヴォルン');","MES('見ておれ。俺はこの屋敷から、天下を取って\nみせる。');","KWA();","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
