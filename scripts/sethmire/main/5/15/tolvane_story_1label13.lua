local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('礼を言う、セスマイア。');","KWA();","NAM('カルヴォルン');","MES('さて、タムリゼル。宴の席に刀を持ち込んだ\nわけを、聞かせてもらおうか。');","KWA();","EEN('label14');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
