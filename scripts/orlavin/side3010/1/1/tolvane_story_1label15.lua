local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は急いで目元をぬぐって、精一杯の笑顔を\n作った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。すごく、すごく嬉し\nいです。');","KWA();","EEN('label16');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
