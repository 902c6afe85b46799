local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct44.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('焼きたてのトーストにジャムを塗って、最後\nの一枚を取り合う朝ごはん。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
