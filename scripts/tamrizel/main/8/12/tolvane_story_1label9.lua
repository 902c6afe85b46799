local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その代わり、二度と俺の前に顔を見せるな。');","KWA();","NAM('カルヴォルン');","MES('……四百年の後で、せいぜい幸せに暮らせ。');","KWA();","EEN('label10');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
