local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前がこの世で己の道を行くなら、俺も己の\n道を行く。');","KWA();","NAM('カルヴォルン');","MES('互いに名を上げて、いつか並び立つのだ。');","KWA();","NAM('カルヴォルン');","MES('……お前となら、それができる気がする。');","KWA();","EEN('label7');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
