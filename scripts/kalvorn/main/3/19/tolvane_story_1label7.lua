local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(守りたいもの。好きなもの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それは、ずっと探していた遠くの何かじゃ\nなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(毎日帰ってくる、この家そのものだったん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あの嵐の夜に、みんなが落ちてきた、\nこの家)');","KWA();","NAM('$OWNER');","NAR('二階の窓の明かりは、それから長いこと消え\nなかった。');","KWA();","NAM('$OWNER');","NAR('空はまだ、深い夜の色をしている。');","KWA();","NAM('$OWNER');","NAR('けれど、その向こうで、夜明けは少しずつ近\nづいていた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
