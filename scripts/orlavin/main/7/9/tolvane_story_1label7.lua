local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓の外で、また雷が鳴った。');","KWA();","NAM('$OWNER');","NAR('激しい雨の音が、二人の沈黙を埋めていく。');","KWA();","EEN('label8');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
