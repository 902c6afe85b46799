local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。ごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('せっかくのお話ですけど、お断りさせてくだ\nさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、嬉しかったです。でも、甘えるわけ\nにはいきません。');","KWA();","EEN('label5');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
