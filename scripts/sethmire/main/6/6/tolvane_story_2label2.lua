local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怖くなんか、ないのに。そう言いたかった\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、あんなことを言ってしまったん\nだろう)');","KWA();","NAM('$OWNER');","NAR('木から飛び降りたセスマイアさんは、一度も\n振り返らなかった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
