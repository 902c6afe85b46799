local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(会計を済ませて、ガラスの外を見たら……\nオルラヴィンさんが、いない)');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
