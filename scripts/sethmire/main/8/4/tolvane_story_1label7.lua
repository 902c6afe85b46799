local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雨がやんだのは、それからしばらく経っての\nことだった。');","KWA();","NAM('$OWNER');","NAR('兜を抱えて城山を下り、どこをどう歩いたの\nか、よく覚えていない。');","KWA();","NAM('$OWNER');","NAR('気がつくと、朝焼けの中に、見慣れた家の門\nが見えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰ってきちゃった。一人で)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この家に、もう誰もいないなんて)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
