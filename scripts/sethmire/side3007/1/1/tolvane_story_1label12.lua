local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、ふわりと風が吹いて、私たちのあい\nだを何かが横切った。');","KWA();","NAM('$OWNER');","NAR('淡い桃色をした、小さな花びら。塀の向こう\nから飛んできたらしい。');","KWA();","EEN('label13');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
