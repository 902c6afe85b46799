local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おやすみ、家主さん。');","KWA();","NAM('$OWNER');","NAR('あの人は私と目を合わせずに、居間を出た。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
