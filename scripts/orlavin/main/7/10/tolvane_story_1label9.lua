local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct183.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('見て。今夜の月は、格別にきれいだよ。');","KWA();","NAM('オルラヴィン');","MES('隣に君がいると、どんな月も特別に見えるん\nだ。');","KWA();","NAM('オルラヴィン');","MES('また、こうして一緒に見られるといいね。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
