local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_1.jpg"],"sounds":["sound/qk_01_04_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('お前が震えておったことも、泣くのを堪えて\nおったことも、すべて見ておった。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
