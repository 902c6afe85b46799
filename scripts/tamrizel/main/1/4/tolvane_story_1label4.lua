local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('書斎を出ていく背中は、来たときよりも、ほ\nんの少し重たげに見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年……私なら、立っていられない)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
