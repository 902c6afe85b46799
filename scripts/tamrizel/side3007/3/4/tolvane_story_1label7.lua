local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんが、一歩近づいてきた。');","KWA();","NAM('$OWNER');","NAR('夕日を背にしたその顔は、いつになく穏やか\nだった。');","KWA();","NAM('$OWNER');","NAR('眼鏡の奥の瞳が、まっすぐに私をとらえてい\nる。');","KWA();","EEN('label8');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
