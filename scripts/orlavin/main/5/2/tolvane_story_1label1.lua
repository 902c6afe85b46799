local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('後ろから回された腕が、私の体をしっかりと\n抱きとめていた。');","KWA();","EEN('label2');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
