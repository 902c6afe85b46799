local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct176.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、世界が大きく歪んだ。');","KWA();","NAM('$OWNER');","NAR('波も月も、オルラヴィンさんの姿も、水に溶\nけるように揺れている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、あの夜と同じ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……！)');","KWA();","NAM('$OWNER');","NAR('伸ばした手は、何もつかめなかった。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
