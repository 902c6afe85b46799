local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お馬さんなら、いつも見てるけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、タムリゼルさんがこんなふうに誘っ\nてくれるの、初めてかも)');","KWA();","EEN('label5');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
