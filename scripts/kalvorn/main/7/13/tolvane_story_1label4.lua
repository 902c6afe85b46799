local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――それから、一年が過ぎた。');","KWA();","NAM('$OWNER');","NAR('私は今も、祖母の遺してくれたこの家で暮ら\nしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます。');","KWA();","NAM('$OWNER');","NAR('返事のない玄関に声をかけるのも、すっかり\n癖になってしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日も、いい天気)');","KWA();","NAM('$OWNER');","NAR('庭の畑では、今年も大根が青々と葉を伸ばし\nている。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
