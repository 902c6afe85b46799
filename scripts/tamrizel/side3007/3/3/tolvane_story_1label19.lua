local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('角を曲がったその先に、見覚えのある景色が\n広がっていた。');","KWA();","EEN('NULL');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
