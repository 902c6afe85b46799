local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜が更けても、なかなか寝つけなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんと、二人でお出かけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を着ていこうかな)');","KWA();","NAM('$OWNER');","NAR('窓の外で、近所の家の明かりが、ひとつ、ま\nたひとつと消えていく。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
