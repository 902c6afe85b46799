local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_4.jpg"],"sounds":["sound/qk_04_04_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……今宵は、もうお休みなさい。夜風は、身\n体に障ります。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
