local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り向くと、見知らぬ男の人が、にこにこし\nながら立っていた。');","KWA();","NAM('$OWNER');","NAR('行き交う人の流れの中で、その人だけが、私\nの前で足を止めている。');","KWA();","EEN('label5');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
