local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人並んで、開いた扉から店の中へ入った。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
