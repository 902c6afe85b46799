local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓から差す月明かりが、布団にくるまった\n$FIRSTNAMEの頬を白く照らしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ん……。');","KWA();","NAM('$OWNER');","NAR('寝息は穏やかで、俺が入ってきても目を覚ま\nす気配はない。');","KWA();","EEN('label9');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
