local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――どれくらい走っただろう。雨は、いつの\n間にか上がっていた。');","KWA();","NAM('$OWNER');","NAR('馬が足を止めたのは、戦の音の届かない、静\nかな野原だった。');","KWA();","EEN('label10');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
