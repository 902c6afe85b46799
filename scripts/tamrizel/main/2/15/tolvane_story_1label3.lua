local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('慌てて目をそらし、もう一度そっと振り返る\nと、その席はもう空いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気のせい……じゃ、ないよね)');","KWA();","EEN('label4');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
