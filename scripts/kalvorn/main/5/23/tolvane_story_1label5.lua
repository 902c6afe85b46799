local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そっとのぞくと、カルヴォルンさんが、見知\nらぬ男の人と向かい合っていた。');","KWA();","NAM('$OWNER');","NAR('卓の上には、書類が何枚も広げられている。');","KWA();","EEN('label6');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
