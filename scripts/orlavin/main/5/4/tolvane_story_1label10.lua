local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気づけば、オルラヴィンさんが椅子ごと、私\nのすぐ隣に移ってきていた。肩と肩が、今に\nも触れそうなくらい近い。');","KWA();","EEN('label11');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
