local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊蓮司');","MES('隠していて、ごめん。改めて名乗らせてほし\nい。');","KWA();","NAM('榊蓮司');","MES('俺は榊蓮司。かつて、この人たちと同じ城に\n仕えていた者なんだ。');","KWA();","NAM('榊蓮司');","MES('……お久しゅうございます、柊カルヴォルン\n殿。');","KWA();","EEN('label3');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
