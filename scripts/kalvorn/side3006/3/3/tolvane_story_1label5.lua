local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出されたのは、手のひらに収まるくらい\nの小さな包みだった。');","KWA();","NAM('$OWNER');","NAR('淡い色の紙に包まれて、細いリボンがかけら\nれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつの間に、こんなものを……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、ホワイトデーの……？)');","KWA();","NAM('$OWNER');","NAR('街灯の明かりの下で、リボンがかすかに光っ\nた。');","KWA();","EEN('label6');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
