local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('頭の上では、満開の枝が、風に揺れてさざめ\nいている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、今朝の夢みたい)');","KWA();","EEN('label19');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
