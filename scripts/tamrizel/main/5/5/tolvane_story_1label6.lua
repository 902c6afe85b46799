local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅へ向かう朝の道を、榊さんと並んで歩く。\n吹き抜ける風が、ほんのり冷たい。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
