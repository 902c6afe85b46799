local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(十年……。榊さんには、それだけの時間が\nあった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなのに、まだお城に帰れていない。そ\nれって、つまり……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(皆さんも、帰れないのかもしれない……？)');","KWA();","EEN('label2');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
