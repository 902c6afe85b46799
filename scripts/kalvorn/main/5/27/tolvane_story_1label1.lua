local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の前に立っていたのは、息を切らしたタム\nリゼルさんだった。');","KWA();","NAM('$OWNER');","NAR('家で帳面を調べているはずの人が、どうして\nここに。');","KWA();","EEN('label2');"] ]]
function story_1100050027()
	setupResource(a)
	startScript(b)
end
story_1100050027()
