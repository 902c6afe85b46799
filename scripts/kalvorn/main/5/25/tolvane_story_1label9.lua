local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は慌てて、口元を押さえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんにも、苦手なものがあるん\nだなって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前の人が、クラブの音楽に閉口して\nるなんて)');","KWA();","EEN('label10');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()
