local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り向こうとした私の目を、セスマイアさん\nの大きな手がふさいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん……？)');","KWA();","NAM('$OWNER');","NAR('耳のすぐそばで、いたずらっぽい声がした。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
