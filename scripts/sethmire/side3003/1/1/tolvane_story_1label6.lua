local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('娘の名は$FIRSTNAMEという。主が嵐の夜に転が\nり込んだ、この屋敷の家主である。');","KWA();","NAM('$OWNER');","NAR('主はまず、腕を大きく回し始めた。娘もそれ\nに倣う。');","KWA();","EEN('label7');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
