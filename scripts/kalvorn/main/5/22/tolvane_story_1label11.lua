local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんが去ったあとも、手の中の帳\n面は、ほんのりと温かかった。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
