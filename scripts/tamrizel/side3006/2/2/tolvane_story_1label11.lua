local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('卓袱台の上には、ちらし寿司や唐揚げ、色と\nりどりのおかずが並んでいた。');","KWA();","NAM('$OWNER');","NAR('真ん中には、ろうそくの灯ったケーキまであ\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごい……！');","KWA();","EEN('NULL');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
