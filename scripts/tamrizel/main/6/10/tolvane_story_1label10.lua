local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。ただいま戻りました。');","KWA();","NAM('$OWNER');","NAR('戸の向こうは静まり返ったまま、物音一つし\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日のこと、聞いてほしい話がたくさんあ\nるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日の朝も、また声をかけよう)');","KWA();","EEN('NULL');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
