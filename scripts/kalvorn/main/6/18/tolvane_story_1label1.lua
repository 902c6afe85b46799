local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今朝は、やけに風が強い……。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
