local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('はにかむように笑う顔を見たら、一週間ぶん\nの寂しさが、すっと溶けていった。');","KWA();","EEN('label9');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
