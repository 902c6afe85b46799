local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、逃げるように台所を出て\nいった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(逃げた……)');","KWA();","NAM('$OWNER');","NAR('残されたのは、私と、腕を組んだタムリゼル\nさんだけ。');","KWA();","EEN('label3');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
