local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct59.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おう、任せとけ！');","KWA();","NAM('オルラヴィン');","MES('宴なら、僕の出番だね。');","KWA();","NAM('タムリゼル');","MES('……承知いたしました。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()
