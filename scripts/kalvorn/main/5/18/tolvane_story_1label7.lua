local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(入社した時から、ずっと夢見てた場所)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(営業部で働きながら、いつかって思い続け\nてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それが、こんな形で叶うなんて)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
