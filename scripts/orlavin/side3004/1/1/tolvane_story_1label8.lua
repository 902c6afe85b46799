local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時の、ぱっと明るくなった顔。思い出\nすだけで、頬がゆるんでしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それにしても、今日は本当に人が多い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家族連れに、恋人同士……。みんな、楽し\nそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気を抜いたら、すぐにはぐれてしまいそう)');","KWA();","NAM('$OWNER');","NAR('人波に押されて、あの人の背中が遠くなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、待ってください……！');","KWA();","EEN('label9');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
