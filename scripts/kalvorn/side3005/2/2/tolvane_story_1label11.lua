local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……だめだ。このままじゃ、全然進まない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、手伝いたくてうずうずしてるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だったら――)');","KWA();","NAM('$OWNER');","NAR('私はへらを置いて、くるりと振り返った。');","KWA();","EEN('label12');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
