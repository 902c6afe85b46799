local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('どさり、と音を立てて、机の上に新しい紙の\n山が積み上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日中って……これ、一人で何日かかるん\nだろう)');","KWA();","EEN('label3');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
