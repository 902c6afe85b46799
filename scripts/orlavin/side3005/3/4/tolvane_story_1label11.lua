local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重なった唇には、チョコの甘さがほんのりと\n残っていて、温かかった。');","KWA();","NAM('$OWNER');","NAR('窓辺の陽だまりの中で、私たちはいつまでも\n寄り添っていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
