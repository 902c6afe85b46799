local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('折りたたみ傘を開くと、タムリゼルさんがそ\nれを受け取り、私の頭の上に差しかけた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
