local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct00.jpg"],"sounds":["sound/qk_05_00_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('$OWNER');","NAR('');","KWA();","STO('0');","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
