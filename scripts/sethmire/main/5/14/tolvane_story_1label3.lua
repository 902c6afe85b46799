local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('すごい……。');","KWA();","NAM('$OWNER');","NAR('一瞬の静けさのあと、広間に大きな拍手がわ\nき起こった。');","KWA();","EEN('label4');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
