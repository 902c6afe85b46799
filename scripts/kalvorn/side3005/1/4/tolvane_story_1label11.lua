local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('か、からかわないでください！');","KWA();","NAM('$OWNER');","NAR('私は慌てて身をよじり、その腕の下から抜け\n出した。');","KWA();","EEN('label12');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
