local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct102.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(お城の跡の写真と、「落城」の二文字)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落城の夜、城主もまた炎の中に消えたと伝\nえられる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんは、ずっと一人で、これを\n読んでたんだ)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
