local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓から差し込む春の光が、串団子をつややか\nに照らしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日、オルラヴィンさんと作れてよかった)');","KWA();","EEN('label7');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
