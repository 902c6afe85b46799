local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('小さな包みを胸に抱えたまま、私はカルヴォ\nルンさんを見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('開けてもいいですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何が入ってるんだろう)');","KWA();","EEN('label2');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
