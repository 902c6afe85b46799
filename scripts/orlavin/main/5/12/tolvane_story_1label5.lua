local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんはそれきり黙って、私の髪\nをそっと撫で続けた。');","KWA();","EEN('label6');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
