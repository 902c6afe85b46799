local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('布団に入っても、居間からは楽しげな声がか\nすかに聞こえてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんが、みんなと同じ時代の人だったな\nんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、帰れないかもしれないなんて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなは、本当はどう思ってるんだろう)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
