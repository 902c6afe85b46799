local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？)');","KWA();","NAM('$OWNER');","NAR('手を止めた私の耳に、湯気越しの静かな声が\n届いた。');","KWA();","EEN('label7');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
