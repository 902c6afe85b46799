local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺、家主さんの泣き顔なんて見たくねえよ。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
