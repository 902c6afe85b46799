local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f2_up.png"],"sounds":["sound/qk_01_07SH_18.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('これからも、俺の隣におれ。俺の城の、ただ\n一人の主として。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label29');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
