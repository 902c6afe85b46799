local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":["sound/qk_03_04_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('だから決めたんだ。僕の生き方は、運命に定\nめられたものだと思おうって。');","KWA();","STO('0');","EEN('label20');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
