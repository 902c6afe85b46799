local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そう言うと、オルラヴィンさんは勝手口から\n庭へ出ていった。');","KWA();","NAM('$OWNER');","NAR('冷たい夜風が、ふわりと台所に吹き込んでく\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……？');","KWA();","EEN('label8');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
