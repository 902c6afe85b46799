local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私が折りたたみ傘を開くと、タムリゼルさん\nはそれを受け取って、私の頭の上に高く差し\nかけた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
