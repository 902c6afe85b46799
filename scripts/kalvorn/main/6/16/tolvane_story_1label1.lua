local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――みんなが帰るまで、あと三日。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし、今日はみんなより早く起きられた。オ\nルラヴィンさんも、まだみたい。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
