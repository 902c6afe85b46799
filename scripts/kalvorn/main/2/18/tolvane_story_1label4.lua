local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('慌てて後を追う私のさらに後ろから、ばたば\nたと足音が続いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして皆さんまでついてくるの……！)');","KWA();","EEN('label5');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
