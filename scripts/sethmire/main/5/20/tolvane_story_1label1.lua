local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どれくらい、そうしていただろう。');","KWA();","NAM('$OWNER');","NAR('宴の音楽が止み、広間から客人たちを見送る\n声が聞こえ始めた。');","KWA();","NAM('$OWNER');","NAR('夜は、すっかり更けていた。');","KWA();","EEN('label2');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
