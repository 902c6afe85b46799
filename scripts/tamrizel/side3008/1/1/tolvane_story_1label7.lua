local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('半紙には、力強くも端正な「初心」の二文字\nが並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お手本みたい。ううん、お手本より上手か\nも)');","KWA();","EEN('label8');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
