local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大きな腕に引き寄せられて、気がつくと、私\nはカルヴォルンさんの胸の中にいた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
