local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃった……)');","KWA();","NAM('$OWNER');","NAR('廊下を遠ざかっていく足音が、いつもより少\nし速い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、皆さん。タムリゼルさんって、どんな\nものが好きなんですか？');","KWA();","EEN('label12');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
