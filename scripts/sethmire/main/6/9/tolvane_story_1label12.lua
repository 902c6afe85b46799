local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(どんな顔で、何から話そう)');","KWA();","NAM('$OWNER');","NAR('髪を拭きながら廊下を進むと、居間の戸が少\nしだけ開いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いた)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
