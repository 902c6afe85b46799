local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅いぞ、家主。腹を空かせて待っておったの\nだ。');","KWA();","NAM('カルヴォルン');","MES('今宵は無礼講だ。好きなだけ食え。');","KWA();","EEN('label16');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
