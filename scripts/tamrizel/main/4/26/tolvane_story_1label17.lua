local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？)');","KWA();","NAM('$OWNER');","NAR('唇に、やわらかなものが触れていた。');","KWA();","EEN('label18');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
