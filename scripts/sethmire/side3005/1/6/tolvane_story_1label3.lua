local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「……お二人とも。そこで、何をしているの\nですか」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タ、タムリゼルさん！');","KWA();","EEN('label4');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
