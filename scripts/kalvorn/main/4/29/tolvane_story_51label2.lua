local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct55.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('扉が開く直前に、もう一度だけ、唇が重なっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当に、敵わない人)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
