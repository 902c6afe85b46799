local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('僕はね、信じているんだ。嵐の夜に君と出会\nえたのは、運命だって。');","KWA();","STO('0');","EEN('label3');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
