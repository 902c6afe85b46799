local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('やがて、サイレンの音は遠い町のざわめきに\n溶けるように消えていった。');","KWA();","EEN('label2');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
