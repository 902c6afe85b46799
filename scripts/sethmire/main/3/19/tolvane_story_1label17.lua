local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは背を向けると、一度も振り\n返らずに公園を出ていった。');","KWA();","EEN('label18');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
