local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜、家の明かりは、遅くまで消えなかっ\nた。');","KWA();","NAM('$OWNER');","NAR('窓からこぼれる笑い声を、雨上がりの夜風が\nさらっていった。');","KWA();","EEN('NULL');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
