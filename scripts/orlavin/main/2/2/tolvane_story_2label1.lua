local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、居間のほうから、私たちを呼ぶにぎ\nやかな声が聞こえてきた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
