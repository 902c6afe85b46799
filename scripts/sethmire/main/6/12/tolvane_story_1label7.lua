local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんはそれだけ言うと、何か言いかけて、\n口をつぐんだ。');","KWA();","NAM('$OWNER');","NAR('エレベーターの扉が閉まりきるまで、その目\nは私から離れなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、何を言おうとしたんだろう)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
