local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('書き付けを頼りに一冊ずつ頁を確かめていく\nうちに、窓の外はすっかり暗くなっていた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
