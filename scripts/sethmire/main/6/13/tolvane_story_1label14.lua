local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま！\u3000セスマイアさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(返事がない。でも、靴はある)');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
