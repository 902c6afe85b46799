local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('男がナイフを振りかざした、その時。横合い\nから、黒い影が飛び込んできた。');","KWA();","EEN('label4');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
