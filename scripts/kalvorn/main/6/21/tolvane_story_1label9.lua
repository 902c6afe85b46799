local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな……どこ？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、もう……)');","KWA();","EEN('NULL');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
