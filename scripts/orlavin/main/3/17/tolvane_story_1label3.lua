local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気づくと、窓の外はもう真っ暗だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふう、やっと終わった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もうこんな時間。みんな、まだお店にいるか\nな。');","KWA();","EEN('label4');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
