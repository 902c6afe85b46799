local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('主は籠を置いて花壇の隅にかがみ、一輪の花\nを手折った。娘は律儀に目を閉じたままだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、ですか……？');","KWA();","EEN('label12');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
