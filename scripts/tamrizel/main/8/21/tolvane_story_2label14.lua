local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":["sound/qk_04_07SH_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('夜が明けるまで、私のそばにいてください。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
