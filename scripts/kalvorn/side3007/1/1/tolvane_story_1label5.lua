local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(どこに行ったの……。布団も、きれいに片\nづいてる)');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、案ずるな。俺はここにおる。');","KWA();","NAM('$OWNER');","NAR('声だけが、暗がりの向こうから遠く聞こえて\nくる。');","KWA();","NAM('$OWNER');","NAR('手を伸ばしても、その声には届かない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待って、カルヴォルンさん……行かないで！');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
