local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うが早いか、カルヴォルンさんは私の後ろ\nに回り込んで、すとんと腰を下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カ、カルヴォルンさん……？');","KWA();","EEN('label26');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
