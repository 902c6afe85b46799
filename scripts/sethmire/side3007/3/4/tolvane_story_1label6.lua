local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは立ち上がると、私に背を向\nけて、満開の枝を見上げた。');","KWA();","NAM('セスマイア');","MES('俺さ、さっき花びらをつかまえたとき、願い\nごとをしたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('願いごと、ですか？');","KWA();","NAM('$OWNER');","NAR('振り返ったその顔は、今まで見たことがない\nくらい真剣だった。');","KWA();","EEN('label7');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
