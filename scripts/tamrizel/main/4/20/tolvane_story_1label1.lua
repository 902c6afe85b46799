local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが腰を上げたところで、私\nは榊さんに向き直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、ごめんなさい。せっかく来てもらっ\nたのに、心配ばかりかけて。');","KWA();","EEN('label2');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
