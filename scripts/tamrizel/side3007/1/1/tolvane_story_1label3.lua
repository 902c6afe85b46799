local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並木の先には、花見客の賑わいが見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あっちのほうが、楽しそう)');","KWA();","EEN('label4');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
