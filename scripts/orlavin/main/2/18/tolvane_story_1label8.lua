local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('同僚たちの言葉に苦笑いしながら、私はバッ\nグから原稿を取り出した。');","KWA();","NAM('$OWNER');","NAR('明け方までかかって仕上げた文章を、頭から\nもう一度読み返す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……うん。これなら、きっと大丈夫。');","KWA();","EEN('label9');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
