local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……将に刃を向けるのって、そんなに重\nい罪なんですか？');","KWA();","EEN('label8');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
