local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時――。');","KWA();","NAM('$OWNER');","NAR('部屋の扉が、勢いよく開け放たれた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
