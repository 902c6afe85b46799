local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなもの、渡せない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に渡したかったのは、オルラヴィンさ\nんなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、もっと気をつけていれば……)');","KWA();","NAM('$OWNER');","NAR('割れたチョコを見つめていると、視界がじわ\nりとにじんでいく。');","KWA();","EEN('label10');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
