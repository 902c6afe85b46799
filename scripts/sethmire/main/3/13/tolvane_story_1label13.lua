local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、そこにいるんですよね。');","KWA();","NAM('$OWNER');","NAR('返事の代わりに、頭上の葉が揺れた。');","KWA();","EEN('NULL');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
