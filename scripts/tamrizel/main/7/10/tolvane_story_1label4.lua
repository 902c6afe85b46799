local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct02.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日は、朝から激しい雨になった。');","KWA();","NAM('$OWNER');","NAR('テレビは一日中、台風が夜のうちに最も近づ\nくと繰り返していた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
