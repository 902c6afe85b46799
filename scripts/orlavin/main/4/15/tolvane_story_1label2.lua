local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(スーパーにも寄って、食材をたっぷり買っ\nてきた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(玄関に、靴がほとんどない。みんな、まだ\n帰ってないのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(居間の灯りだけ、ついてる)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
