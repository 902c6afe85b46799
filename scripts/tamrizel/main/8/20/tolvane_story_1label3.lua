local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('社の前では、濡れた石畳が、月の見えない闇\nの中でほの白く光っている。');","KWA();","NAM('$OWNER');","NAR('その時、暗がりの奥で、何かが動く気配がし\nた。');","KWA();","EEN('label4');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
