local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('皆さん。最後の夜まで、私にもお手伝いさせ\nてください。');","KWA();","EEN('label14');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
