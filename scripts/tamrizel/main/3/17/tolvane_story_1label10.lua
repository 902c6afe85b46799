local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('床から慌てて拾い上げた時、光る画面が目に\n入った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これって、お城の……)');","KWA();","EEN('label11');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
