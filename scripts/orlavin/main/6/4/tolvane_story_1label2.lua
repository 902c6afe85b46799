local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('車のテールランプが、住宅街の角を曲がって\n消えていく。');","KWA();","NAM('$OWNER');","NAR('私はしばらく、門の前から動けなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(少し遅くなるって、どのくらい？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、このまま帰ってこないなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん。待ってるって、言ったんだから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと、起きていよう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
