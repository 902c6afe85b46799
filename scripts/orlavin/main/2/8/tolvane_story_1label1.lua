local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り返ると、オルラヴィンさんはいつになく\n真剣な顔をしていた。');","KWA();","NAM('$OWNER');","NAR('その表情に、私は思わず靴べらを持つ手を止\nめた。');","KWA();","EEN('label2');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
