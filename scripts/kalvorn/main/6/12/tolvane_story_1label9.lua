local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……！\u3000ちょ、ちょっと、カルヴォルン\nさん！？');","KWA();","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
