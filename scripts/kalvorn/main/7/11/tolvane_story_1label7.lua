local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct75.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。今夜は、君の好きな煮\n物だよ。');","KWA();","NAM('オルラヴィン');","MES('手を洗っておいで。すぐに温めるから。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
