local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_3.jpg"],"sounds":["sound/qk_04_01_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('私がいなければ、今ごろ下敷きでしたよ。');","KWA();","NAM('$OWNER');","NAR('低い声でそう言いながらも、その腕は私を離\nさなかった。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
