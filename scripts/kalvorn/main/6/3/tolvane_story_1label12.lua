local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言い終わるより早く、カルヴォルンさんの大\nきな手が、私の手を包み込んでいた。');","KWA();","NAM('$OWNER');","NAR('その手に引かれるまま、私は明かりのついた\n居間へ入った。');","KWA();","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
