local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は深く息を吸って、包みを受け取った。');","KWA();","NAM('$OWNER');","NAR('そして、それをオルラヴィンさんの前にまっ\nすぐ差し出した。');","KWA();","EEN('label10');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
