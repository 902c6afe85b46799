local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('通話が切れると、周りのキーボードの音まで\n止まった気がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……まずい。完全に見られてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昨日のお休みのことも、まだちゃんと謝っ\nてないのに)');","KWA();","EEN('label5');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
