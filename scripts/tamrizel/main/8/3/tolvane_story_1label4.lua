local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お気をつけて。道中、くれぐれも足元に。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
