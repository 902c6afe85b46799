local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ずるいよ、セスマイアさん。読まなかった\nことになんて、できるわけない)');","KWA();","NAM('$OWNER');","NAR('涙が和紙の上に落ちて、墨の字が、かすかに\nにじんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……私も、会えてよかったです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さようなら、セスマイアさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと、忘れない)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
