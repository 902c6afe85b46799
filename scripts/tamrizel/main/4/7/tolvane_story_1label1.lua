local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('門を出たところで、私は家のほうを振り返っ\nて手を振った。');","KWA();","EEN('label2');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
