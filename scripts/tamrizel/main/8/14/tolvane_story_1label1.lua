local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('聞いたとおりだ。嵐の夜に帰るのは、我ら三\n人と蓮司とする。');","KWA();","EEN('label2');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
