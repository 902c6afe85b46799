local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……何度だって、嬉しいです。');","KWA();","NAM('$OWNER');","NAR('もう一度、そっと唇が触れた。');","KWA();","EEN('label11');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
