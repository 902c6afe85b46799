local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この家の書物をいくつか改めました。どれも\n暦の数え方は同じです。');","KWA();","NAM('タムリゼル');","MES('そこに記された年は、我らの知る年より、は\nるかに先のものでした。');","KWA();","EEN('label6');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
