local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手を振る彼に見送られて、私は玄関の戸を開\nけた。');","KWA();","EEN('label3');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
