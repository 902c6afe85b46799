local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人が居間へ消えていくのを、私は黙って見\n送るしかなかった。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
