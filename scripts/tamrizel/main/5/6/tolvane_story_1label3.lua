local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は何も答えないまま、じっと私の顔を\n見つめていた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
