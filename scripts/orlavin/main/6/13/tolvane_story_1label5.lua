local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言葉が続かず、私はうつむいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(残された時間は、もうほとんどない)');","KWA();","EEN('label6');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
