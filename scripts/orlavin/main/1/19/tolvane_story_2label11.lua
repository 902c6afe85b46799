local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAME。今夜の月を、僕はきっと忘\nれない。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
