local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct185.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('君と過ごした毎日は、僕の宝物だよ。だから\n僕がいなくなっても、どうか元の世界で笑っ\nていて。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
