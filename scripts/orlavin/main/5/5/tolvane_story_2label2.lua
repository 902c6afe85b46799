local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手を振るオルラヴィンさんに見送られて、私\nは玄関の戸を開けた。');","KWA();","EEN('label3');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
