local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……？');","KWA();","EEN('label15');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
