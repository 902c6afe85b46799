local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('帰るまでの毎日、家主さんにうんとおいしい\nものを作るよ。');","KWA();","NAM('セスマイア');","MES('俺は、庭の馬の世話でもしとくか。');","KWA();","EEN('label9');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
