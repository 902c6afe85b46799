local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct60.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、ガラスの向こうの光が、ぐにゃり\nと溶けるように歪んだ。');","KWA();","EEN('NULL');"] ]]
function story_1100050027()
	setupResource(a)
	startScript(b)
end
story_1100050027()
