local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('やっと、家に帰ってこられましたね。なんだ\nか、ほっとしました。');","KWA();","NAM('タムリゼル');","MES('いささか、長い夜でしたからね。');","KWA();","NAM('$OWNER');","NAR('門をくぐると、居間の窓からあたたかい明か\nりが漏れていた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
