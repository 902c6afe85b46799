local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('窓の外で、家ごと揺さぶるような雷鳴が轟い\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただの夢……。それにしても、今夜は雷が\n近いな)');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
