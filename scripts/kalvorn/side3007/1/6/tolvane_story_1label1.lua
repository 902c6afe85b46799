local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('週末のスーパーは、お花見の買い出しらしい\nお客さんで賑わっていた。');","KWA();","NAM('$OWNER');","NAR('飲み物の棚の前で、カルヴォルンさんは腕を\n組んで立ち止まった。');","KWA();","EEN('label2');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
