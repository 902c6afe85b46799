local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct88.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('……よう来た。');","KWA();","NAM('$OWNER');","NAR('耳元でささやく声は、泣きたくなるほど優し\nかった。');","KWA();","EEN('label5');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
