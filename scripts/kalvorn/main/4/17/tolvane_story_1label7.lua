local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……え？');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
