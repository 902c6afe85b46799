local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うが早いか、カルヴォルンさんは棚の奥へ\nずんずん進んでいってしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、待ってください！');","KWA();","EEN('label8');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
