local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい雨。さっきまで、あんなに晴れてた\nのに)');","KWA();","NAM('$OWNER');","NAR('駅の出口の屋根の下で、私たちは降りしきる\n雨を見上げていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんなに降るなんて。タムリゼルさんの言っ\nたとおりでした。');","KWA();","EEN('label2');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
