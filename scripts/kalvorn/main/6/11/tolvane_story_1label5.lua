local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('‥‥。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
