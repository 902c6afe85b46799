local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。その覚悟だけは、昔から変わらん\nな。');","KWA();","NAM('カルヴォルン');","MES('貴様が一度口にしたことを、違えたためしは\nない。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組み、膝をついたま\nまのタムリゼルさんを見下ろした。');","KWA();","EEN('label3');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
