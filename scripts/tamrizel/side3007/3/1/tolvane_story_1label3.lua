local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('人と人とのあいだを、タムリゼルさんの背中\nを追って進んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(人混み、苦手なはずなのに)');","KWA();","NAM('$OWNER');","NAR('時々、ちらりと振り返っては、私がついてき\nているかを確かめてくれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心配してくれてるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、すぐ追いつきます！');","KWA();","EEN('label4');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
