local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「すぐに戻ります」とだけ言い残して、私は\n公園を駆け出した。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
