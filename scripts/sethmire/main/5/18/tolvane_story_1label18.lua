local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夜風が、テラスの手すりを撫でていく。');","KWA();","NAM('$OWNER');","NAR('遠くの広間から、かすかに楽団の音色が聞こ\nえてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、言ってあげたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、何を言えばいいんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただ、そばにいることしか、今の私にはで\nきない)');","KWA();","EEN('NULL');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
