local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('階段を下りると、オルラヴィンさんが見慣れ\nない装いで玄関に立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、その服……。');","KWA();","EEN('label10');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
