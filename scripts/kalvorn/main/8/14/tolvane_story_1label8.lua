local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の向こうの暗がりが、ごうと低く唸りを上\nげた。');","KWA();","EEN('label9');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
