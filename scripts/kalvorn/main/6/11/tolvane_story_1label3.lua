local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは、壁を打った手を、ばつ\nが悪そうに背中へ隠した。');","KWA();","EEN('label4');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
