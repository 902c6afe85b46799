local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('床に膝をつくと、消毒液を含ませた綿を、傷\n口にそっと当ててくれた。');","KWA();","EEN('label7');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
