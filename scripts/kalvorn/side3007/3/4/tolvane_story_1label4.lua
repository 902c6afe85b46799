local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('不意に、川から強い風が吹きつけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……！');","KWA();","NAM('$OWNER');","NAR('枝という枝が大きく揺れて、花びらがいっせ\nいに舞い上がる。');","KWA();","NAM('$OWNER');","NAR('空も川面も見えないほどの、花吹雪。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい……。世界じゅうが、桜色になった\nみたい)');","KWA();","EEN('label5');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
