local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば話は早い。この世を知る者は、お前た\nだ一人だ。');","KWA();","NAM('カルヴォルン');","MES('今日からお前は俺のそばに置く。この世のこ\nとを洗いざらい教えよ。');","KWA();","NAM('$OWNER');","NAR('有無を言わせぬ声に、思わず肩がすくむ。');","KWA();","EEN('label13');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
