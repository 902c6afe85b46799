local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('貴様が、近ごろこの辺りで噂の浪人か。何を\nしに来た。');","KWA();","EEN('label2');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
