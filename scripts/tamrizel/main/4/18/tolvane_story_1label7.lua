local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('人を使い、荷を運ぶ。戦の兵站と変わらん。\n俺の得手だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいです、カルヴォルンさん。');","KWA();","EEN('label8');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
