local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんの分は、あとで！\u3000ごめんなさい！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、恥ずかしくて顔から火が出そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急がなきゃ。書斎まで、一気に！)');","KWA();","NAM('$OWNER');","NAR('私は箱を抱えたまま、三人の間をすり抜け、\n廊下を走った。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
