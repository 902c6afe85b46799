local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは得意げに微笑んで、食卓\nの上の大皿にかけていた布を取り払った。');","KWA();","EEN('label10');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
