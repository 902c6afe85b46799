local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('耳を澄ますと、雨と風の音に混じって、どこ\nか高いところから歌声が聞こえてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(歌……？\u3000誰の声だろう)');","KWA();","NAM('$OWNER');","NAR('濡れた靴を脱ぐのももどかしく、私は階段を\n駆け上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い。まだ、いて)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
