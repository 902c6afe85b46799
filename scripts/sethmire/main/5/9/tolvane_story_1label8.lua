local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはそれきり黙り込んで、窓の\n外の闇を見つめていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(宴の話をするときのタムリゼルさん、少し\nも楽しそうじゃなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、よくないことが起こる気がする)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
