local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('テレビ');","MES('『明日、三月十四日はホワイトデーです』');","KWA();","NAM('テレビ');","MES('『デパートでは、お返しの贈り物を選ぶ人た\nちで、大にぎわい！』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ホワイトデー……そうだ、明日だった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(バレンタインに、セスマイアさんとお菓子\nを贈り合ってから、もう一か月)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、覚えてるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……覚えてなくても、別にいいんだけど)');","KWA();","EEN('label10');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
