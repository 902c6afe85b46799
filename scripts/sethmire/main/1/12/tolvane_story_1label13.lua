local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct196.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(一人で悩んでいてもしかたない。明日、榊\nさんに相談してみよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当のことは話せなくても、きっと助けに\nなってくれるはず)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
