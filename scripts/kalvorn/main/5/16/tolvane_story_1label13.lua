local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct58.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(毎日があんまり楽しくて、忘れかけていた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人たちの居場所は、ここじゃないのか\nもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつか、揺らぎの道がまた開いたら)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その時、私は……笑って見送れるのかな)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
