local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct107.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(昨日は、皆さんの新しい服にはしゃいで、\n楽しい一日だったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(原稿は、タムリゼルさんに聞いたお城の話\nをもとに書いたんだけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、まずいことでも書いちゃったのかな)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
