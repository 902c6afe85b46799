local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……タムリゼルさんは、いったいどんな\n罪で罰を受けたんですか？');","KWA();","EEN('label8');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
