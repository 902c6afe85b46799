local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんが出かけて、三日)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(空は、こんなに青いのに)');","KWA();","NAM('$OWNER');","NAR('昼休みに見上げた空に、雲ひとつなかった。');","KWA();","NAM('$OWNER');","NAR('同じ空の下のどこかに、あの人がいる。そう\n思うだけで、胸が温かくなった。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
