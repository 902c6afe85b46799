local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('時計の針は、もうすぐ日付が変わる時刻を指\nしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな……どうしたんですか、こんな夜中ま\nで起きて。');","KWA();","NAM('$OWNER');","NAR('照れくさそうに頭をかくセスマイアさんの隣\nで、オルラヴィンさんが私に耳打ちした。');","KWA();","NAM('$OWNER');","NAR('残りの夜は毎晩出迎えると、カルヴォルンさ\nんが決めたらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ただいま。ちゃんと帰ってきましたよ、\nみんな。');","KWA();","NAM('$OWNER');","NAR('温かい夜食の湯気の向こうで、四人の顔がに\nじんで見えた。');","KWA();","NAM('$OWNER');","NAR('榊さんのことを、みんなはもう知っているの\nだろう。誰も、何も言わなかった。');","KWA();","EEN('NULL');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
