local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝の光が、家の屋根を照らしている。');","KWA();","NAM('$OWNER');","NAR('今日もいい天気になりそうだ。庭の苗たちも\nきっと喜んでいる。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
