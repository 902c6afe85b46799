local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(なんとか、説得できないかな……)');","KWA();","IFA('1','1','1');","IFN('あきらめます','もう一度お願いします','お願い券を使います');","IFT('label10','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
