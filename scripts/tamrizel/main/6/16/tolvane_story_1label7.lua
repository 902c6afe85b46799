local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('我が社の客も、近ごろは皆、着物で荷を出し\nに来る。');","KWA();","NAM('カルヴォルン');","MES('昨日まで洋服を着ていた者が、今日は帯を締\nめておるのだ。');","KWA();","NAM('カルヴォルン');","MES('この世の流行りとやらは、まことに移ろいや\nすい。');","KWA();","EEN('label8');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
