local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('顔を上げると、ほかの三人が箸を止め、じっ\nとこちらを見ていた。');","KWA();","EEN('label9');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
