local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('息を切らして家の前まで駆けてくると、門の\n前で大きな影が私を見下ろしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは……馬……？)');","KWA();","EEN('label2');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
