local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門を出て振り返ると、オルラヴィンさんはま\nだ玄関先で手を振っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人は、いつもどおりに笑ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから私も、いつもどおりでいなきゃ)');","KWA();","NAM('$OWNER');","NAR('包みを抱え直すと、お弁当はまだほんのりと\n温かかった。');","KWA();","NAM('$OWNER');","NAR('角を曲がるまで、もう振り返らなかった。');","KWA();","NAM('$OWNER');","NAR('振り返ったら、きっと足が止まってしまうか\nら。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
