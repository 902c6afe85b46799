local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct135.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりのない書斎で、この人の腕に抱きしめ\nられた夜。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
