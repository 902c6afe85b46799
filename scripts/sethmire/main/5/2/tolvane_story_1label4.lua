local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('駆けていく背中を、夕闇の中に見送った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(好きって、言ってもらえたんだ。セスマイ\nアさんに、あんなにまっすぐ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢じゃ、ないよね)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
