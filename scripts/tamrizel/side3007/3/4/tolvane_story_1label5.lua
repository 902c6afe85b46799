local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ひらひらと落ちてきた花びらが、タムリゼル\nさんの肩に、そして私の髪に触れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢の中と、同じ)');","KWA();","NAM('$OWNER');","NAR('人の気配のない並木道に、二人の足音だけが\n響いていた。');","KWA();","EEN('label6');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
