local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","BLK('0','0','0');","NAM('$OWNER');","NAR('――ごとん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？\u3000私、寝てた……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……ボウル、落としちゃった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(疲れてるのかな。ううん、あと少しだけ)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
