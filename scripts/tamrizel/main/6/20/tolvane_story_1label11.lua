local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('つまり、我らが帰って何を為すかで、四百年\n先のこの世の姿が決まる、ということか。');","KWA();","NAM('カルヴォルン');","MES('着物の流行りは、その先触れに過ぎぬと。');","KWA();","EEN('label12');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
