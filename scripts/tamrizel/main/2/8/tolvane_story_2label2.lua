local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('さてと、まずはごはんを炊いて、お味噌汁の\nお湯を沸かして……');","KWA();","EEN('label3');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
