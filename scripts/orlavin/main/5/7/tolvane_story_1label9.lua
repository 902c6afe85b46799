local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct174.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('英語で、なんて……。');","KWA();","NAM('男性社員');","MES('Good luck.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。期限は明日なのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……誰か、助けて)');","KWA();","EEN('NULL');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
