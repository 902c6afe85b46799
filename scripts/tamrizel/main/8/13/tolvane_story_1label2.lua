local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手渡された本は、ずしりと重かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、あの乱のことを、この本でも確か\nめろって……？)');","KWA();","EEN('label3');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
