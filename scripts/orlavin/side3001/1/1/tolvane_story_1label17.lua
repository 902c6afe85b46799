local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、$FIRSTNAMEが小さく身じろぎした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ん……誰……？');","KWA();","EEN('label18');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
