local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01aa_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆、それぞれ家主に文を書け。恩ある者に、\n言葉も残さず去れるものか。');","KWA();","NAM('カルヴォルン');","MES('俺も書く。筆と紙も、同じ机にある。');","KWA();","EEN('label12');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
