local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……きれい。');","KWA();","NAM('$OWNER');","NAR('主の声で目を開けた娘の手のひらに、白い花\nが朝露をまとって光っておる。');","KWA();","EEN('label14');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
