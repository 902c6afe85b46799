local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……これ、私宛て……？');","KWA();","EEN('label2');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
