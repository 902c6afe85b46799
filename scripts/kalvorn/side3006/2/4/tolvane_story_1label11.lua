local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。嬉しくて、泣きそう)');","KWA();","NAM('$OWNER');","NAR('三人が照れくさそうに笑うなか、カルヴォル\nンさんだけが、黙って飾りを見上げていた。');","KWA();","EEN('label12');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
