local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('テレビって……本当ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいです。私、絶対に見ます。');","KWA();","EEN('label2');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
