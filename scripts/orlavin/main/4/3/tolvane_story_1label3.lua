local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('明日の朝には、今日より少し楽になっている\nよ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
