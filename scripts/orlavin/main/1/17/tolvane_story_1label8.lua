local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カーディガンを羽織って、私は足音を忍ばせ\nて部屋を出た。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
