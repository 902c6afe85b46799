local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('湯船に浸かると、冷えきった指先に、少しず\nつ血が通っていった。');","KWA();","EEN('NULL');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
