local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s057_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('断る。狭いうえに、天井が低すぎる。');","KWA();","NAM('カルヴォルン');","MES('俺は一軍の将だぞ。皆を見下ろせる、いちば\nん高い場所をよこせ。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
