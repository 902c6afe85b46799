local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、窓の外の嵐から目をそら\nさなかった。');","KWA();","NAM('$OWNER');","NAR('その横顔は、戦に向かう武士の顔だった。');","KWA();","EEN('label9');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
