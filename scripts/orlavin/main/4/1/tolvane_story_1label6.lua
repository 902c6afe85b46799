local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは床に膝をつき、消毒液を\n含ませた綿を傷口にそっと当てた。');","KWA();","EEN('label7');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
