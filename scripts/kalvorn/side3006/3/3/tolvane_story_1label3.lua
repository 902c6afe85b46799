local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('つないでいた手が、するりとほどける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしたんだろう)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはコートの内側に手を入れ\nて、何かを探しているようだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落とし物……？)');","KWA();","EEN('label4');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
