local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ロビーには、ポップコーンの甘い香りが漂っ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんと映画だなんて、まるで\nデートみたい)');","KWA();","EEN('label3');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
