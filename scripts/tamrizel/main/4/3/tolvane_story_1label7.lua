local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('街灯の下で、タムリゼルさんはその書物のこ\nとを、静かに話してくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきまでの重たい気持ちが、すうっと軽\nくなってる)');","KWA();","NAM('$OWNER');","NAR('通りの向こうから、足音が近づいてきた。カ\nルヴォルンさんが戻ったらしい。');","KWA();","EEN('label8');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
