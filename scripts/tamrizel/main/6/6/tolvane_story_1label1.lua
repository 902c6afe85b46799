local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('止めたのは、セスマイアさんです。私は、何\nも……。');","KWA();","EEN('label2');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
