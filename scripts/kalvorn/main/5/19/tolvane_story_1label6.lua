local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('駅前の大通りは、週末の夜の人出でにぎわっ\nていた。');","KWA();","NAM('$OWNER');","NAR('人の波の中でも、カルヴォルンさんの背中だ\nけは、すぐに見つけられる。');","KWA();","EEN('label7');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
