local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":["sound/qk_01_07SH_16.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('……城下だけではない。お前がおると、毎日\nがやかましい。');","KWA();","STO('0');","EEN('label27');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
