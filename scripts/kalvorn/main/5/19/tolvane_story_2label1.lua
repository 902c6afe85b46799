local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('結局、その夜は、ずいぶん遠くまで歩いた。');","KWA();","NAM('$OWNER');","NAR('気がつけば終電が近づいていて、私たちは慌\nてて駅へ向かった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
