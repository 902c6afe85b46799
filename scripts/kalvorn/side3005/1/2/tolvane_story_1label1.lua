local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え、あの……私が、カルヴォルンさんにチョ\nコを？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('バレンタインが何の日か、わかって言ってま\nす……よね？');","KWA();","EEN('label2');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
