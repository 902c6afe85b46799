local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('宝石みたいに並んだ、色とりどりの粒。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(かわいい……。これ、全部手作りなのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、こちらのセット、見せてもらっ\nてもいいですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この模様、どうやって描いてるんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、この苺のも素敵……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年のバレンタインの参考にしよう)');","KWA();","NAM('$OWNER');","NAR('夢中で見比べていて、隣の気配が入れ替わっ\nたことにも気づかなかった。');","KWA();","EEN('label10');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
