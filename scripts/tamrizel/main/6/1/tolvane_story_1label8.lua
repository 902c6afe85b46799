local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f5c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あの夜と、同じです。');","KWA();","NAM('タムリゼル');","MES('私はまた、守るべきものの前で、目を曇らせ\nていた。');","KWA();","EEN('NULL');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
