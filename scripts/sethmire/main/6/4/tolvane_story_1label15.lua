local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私たちは言葉もないまま、明かりの消えかけ\nた屋敷へ引き返した。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
