local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('昨日から、握り飯にも茶にも手をつけておら\nん。');","KWA();","NAM('カルヴォルン');","MES('家主。お前が行け。我らでは、あの戸は開か\nぬ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
