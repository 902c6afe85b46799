local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された半分を、私はおずおずと手に取\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんへの贈り物なのに、いいんで\nすか？');","KWA();","EEN('label11');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
