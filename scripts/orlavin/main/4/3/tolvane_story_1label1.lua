local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('暗がりの中で、隣から静かな息づかいが聞こ\nえる。気づけば、手が重なっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの手、あったかい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当に、ずっといてくれるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……まだ起きてますか。');","KWA();","EEN('label2');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
