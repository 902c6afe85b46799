local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('では、皆さんは、この時代に残られるのです\nね。');","KWA();","NAM('榊');","MES('……オルラヴィン殿は、お一人で。');","KWA();","EEN('label7');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
