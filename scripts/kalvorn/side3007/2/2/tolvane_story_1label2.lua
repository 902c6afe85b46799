local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('川に沿って歩くにつれて、人の波も少しずつ\nまばらになってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、どの辺りに場所を取ったんだろう)');","KWA();","EEN('label3');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
