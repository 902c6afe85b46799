local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一歩、踏み出す。');","KWA();","NAM('$OWNER');","NAR('足元の床が消えて、体がふわりと浮いた。');","KWA();","NAM('$OWNER');","NAR('青白い光と雷の匂いが、私をすっぽりと包み\n込んでいく。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
