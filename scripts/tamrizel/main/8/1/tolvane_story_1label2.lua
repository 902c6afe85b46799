local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_door_ed1.jpg"],"sounds":["sound/qk_04_07SH_00.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('$OWNER');","NAR('');","KWA();","STO('0');","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
