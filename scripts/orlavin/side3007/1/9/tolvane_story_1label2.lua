local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大皿の上には、串団子がずらりと勢ぞろいし\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のいびつなお団子も、串に通すとそれら\nしく見える)');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
