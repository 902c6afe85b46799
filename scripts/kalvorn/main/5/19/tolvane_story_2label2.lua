local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜遅い電車は、思ったより空いていた。');","KWA();","EEN('label3');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
