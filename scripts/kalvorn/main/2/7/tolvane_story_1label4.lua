local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('溜まった原稿に追われるうちに、気がつけば\n窓の外はすっかり暗くなっていた。');","KWA();","NAM('$OWNER');","NAR('定時はとうに過ぎている。それでも、今日の\n分はまだ終わりそうにない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、今ごろ何してるんだろう)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
