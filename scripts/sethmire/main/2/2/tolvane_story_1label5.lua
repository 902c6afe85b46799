local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃんっ！？');","KWA();","EEN('label6');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
