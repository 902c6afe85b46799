local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……え？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これって、腕を組めってこと……？)');","KWA();","EEN('label13');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
