local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい人の数……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(テレビで見たことのある顔も、ちらほら混\nじってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人たちを、全部セスマイアさんが集め\nたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一週間、どんな思いで走り回っていたんだ\nろう)');","KWA();","EEN('label2');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
