local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、まだかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を選んでくれてるんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……私のお返し、喜んでくれるかな)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
