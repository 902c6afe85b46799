local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('急に辞めて申し訳ないと、編集長にはお二人\nからお伝えいただけますか。');","KWA();","NAM('タムリゼル');","MES('確かに、お伝えいたします。');","KWA();","NAM('榊');","MES('……それでは。どうか、お幸せに。');","KWA();","EEN('label13');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
