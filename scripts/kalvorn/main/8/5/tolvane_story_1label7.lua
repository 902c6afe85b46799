local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんに手を引かれて、私はエレ\nベーターの前へ進んだ。');","KWA();","EEN('label8');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
