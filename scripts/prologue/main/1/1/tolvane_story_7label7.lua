local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('？？？');","MES('勘違いするな。まだ貴様を信用したわけでは\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それはこっちの台詞です……。');","KWA();","NAM('$OWNER');","NAR('暗がりの中で、その人がふっと鼻で笑う気配\nがした。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
