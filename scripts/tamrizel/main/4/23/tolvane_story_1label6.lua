local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('タムリゼル');","MES('……参ります。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
