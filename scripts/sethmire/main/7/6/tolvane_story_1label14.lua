local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('根元を掘り進めるうちに、スコップの先がこ\nつん、と固いものに当たった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……何か、ある)');","KWA();","EEN('NULL');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
