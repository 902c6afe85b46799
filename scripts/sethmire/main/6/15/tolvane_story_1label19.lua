local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f6_lg_l.png","chara/qk_04ba_lg_r.png","chara/qk_04_f20b_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('天下は、どの世でも取れる。だが、殿は一人\nしかおられぬ。');","KWA();","EEN('label20');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
