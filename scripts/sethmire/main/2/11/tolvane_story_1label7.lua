local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(午後はずっと、編集長の視線が痛かった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、原稿はちゃんと仕上げた。これを出\nして、昼のことも謝ろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんとのことは、うまく説明できそうに\nないけど)');","KWA();","NAM('$OWNER');","NAR('窓の外はすっかり夕焼けに染まって、フロア\nには帰り支度の音が広がっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、原稿が上がりました。……あれ？');","KWA();","EEN('label8');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
