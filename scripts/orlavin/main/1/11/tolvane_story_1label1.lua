local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('毎月、部員の誰か一人が、必ず貧乏くじを引\nかされる。');","KWA();","NAM('$OWNER');","NAR('その話になると、誰もがそっと目をそらすの\nがお決まりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そして今月、そのくじを引いたのは……こ\nの私)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
