local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなが、ここに来たせいで……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなこと、あるはずない)');","KWA();","EEN('label14');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
