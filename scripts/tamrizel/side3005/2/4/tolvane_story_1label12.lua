local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んでソファに座り、苦いチョコを少しずつ\nかじる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手作りは失敗しちゃったけど……こんなバ\nレンタインも、悪くないかも)');","KWA();","EEN('label13');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
