local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('包みを持つ手が、かすかに震えている。');","KWA();","NAM('$OWNER');","NAR('それでも、私は目をそらさなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('好きな人に渡すチョコだって、言いましたよ\nね。だから、あなたに渡したかったんです。');","KWA();","EEN('label2');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
