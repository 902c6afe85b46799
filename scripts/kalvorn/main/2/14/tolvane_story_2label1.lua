local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('こうして私は、生まれて初めて、男の人の背\n中を流すことになった。');","KWA();","NAM('$OWNER');","NAR('台所のほうでは、相変わらず騒がしい物音が\n続いていた。');","KWA();","EEN('NULL');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
