local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさーん……？\u3000どこですか？');","KWA();","EEN('label11');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
