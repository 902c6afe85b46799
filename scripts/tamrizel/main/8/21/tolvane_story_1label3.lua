local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_2.jpg","adv/qk_04_e3_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
