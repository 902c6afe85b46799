local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私の抗議など聞こえないふりで、カルヴォル\nンさんはさっさとお風呂場へ歩いていった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
