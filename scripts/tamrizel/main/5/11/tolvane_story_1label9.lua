local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct115.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、図書館で、ずっと私のた\nめに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る道を探すだけでも、精一杯のはずなの\nに)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
