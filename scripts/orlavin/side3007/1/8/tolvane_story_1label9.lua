local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('粉のついていない指の背で、オルラヴィンさ\nんが私の鼻先を軽く払った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……また、からかわれてるのかな)');","KWA();","EEN('label10');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
