local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_1.jpg"],"sounds":["sound/qk_03_04_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('本当はね、君には、ただの僕として出会いた\nかったんだ。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
