local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、お願い券を使います！');","KWA();","NAM('$OWNER');","NAR('私は冊子から一枚を切り取って、両手で差し\n出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('「庭で、一緒に朝ごはんを食べてください」');","KWA();","EEN('label16');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
