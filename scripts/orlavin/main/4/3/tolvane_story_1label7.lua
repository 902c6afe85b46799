local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct157.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべは、眠るまでずっと髪を撫でてくれ\nてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなふうに誰かに甘えたの、いつ以来だ\nろう)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
