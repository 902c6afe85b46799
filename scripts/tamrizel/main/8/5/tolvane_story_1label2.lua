local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家までの短い道のりを、私たちは黙って歩い\nた。');","KWA();","NAM('$OWNER');","NAR('言いたいことはたくさんあるのに、どれも言\n葉にならない。');","KWA();","NAM('$OWNER');","NAR('門の明かりが見えた時、隣を歩く足音が、わ\nずかに遅くなった気がした。');","KWA();","EEN('label3');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
