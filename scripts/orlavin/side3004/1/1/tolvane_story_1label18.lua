local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('人混みを抜けると、通りの向こうから、ふわ\nりと甘い香りが漂ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いい香り……。');","KWA();","EEN('label19');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
