local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct181.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('これは、時を越えて出会った私たちの、恋と\n騒動の物語。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
