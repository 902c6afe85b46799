local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから数十分。台所では、電子レンジの音\nがひっきりなしに鳴り続けた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
