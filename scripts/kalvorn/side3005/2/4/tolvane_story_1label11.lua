local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('冬の夕日が、縁側に並んだ二人を橙色に染め\nていく。');","KWA();","NAM('$OWNER');","NAR('空の箱を大事そうに抱えたその横顔を、私は\nきっと、ずっと忘れない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年こそ、手作りのチョコを渡そう)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
