local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('枝の上には、もう私一人しかいない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま下りて、玄関から入ることもでき\nる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、そうしたらカルヴォルンさんたちに\n見つかっちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに……セスマイアさんが、待ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
