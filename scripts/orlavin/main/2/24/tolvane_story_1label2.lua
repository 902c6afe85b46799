local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('もう一度目を向けたときには、その姿は人混\nみの中に消えていた。');","KWA();","NAM('$OWNER');","NAR('見間違いだったのかもしれない。私は小さく\n首を振った。');","KWA();","EEN('label3');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
