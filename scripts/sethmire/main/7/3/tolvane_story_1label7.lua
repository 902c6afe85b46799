local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_02ac_up.png","chara/qk_02_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('‥‥。');","KWA();","EEN('label8');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
