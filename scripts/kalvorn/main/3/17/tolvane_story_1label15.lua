local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは言葉どおり、私の背後の\n床にどっかりと腰を据えた。');","KWA();","EEN('label16');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
