local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは小さく微笑んで、静かに\n部屋へ入ってきた。');","KWA();","NAM('$OWNER');","NAR('後ろ手にそっと扉を閉めると、私の机のそば\nまでやってくる。');","KWA();","EEN('label15');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
