local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('廊下には、夜明け前の見回りでついた足跡が\nまだうっすらと残っていた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
