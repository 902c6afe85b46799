local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンが去ったあと、僕は懐から小さ\nな写真を取り出した。');","KWA();","NAM('$OWNER');","NAR('あの夜の海で、波打ち際に立つ君が、まぶし\nそうに笑っている。');","KWA();","EEN('label27');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
