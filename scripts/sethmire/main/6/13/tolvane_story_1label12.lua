local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('早く帰ってあげて、って……。');","KWA();","NAM('$OWNER');","NAR('撮影のあいだじゅう、オルラヴィンさんの言\n葉が頭から離れなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんは、何を隠しているの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく、仲直りしたばかりなのに)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
