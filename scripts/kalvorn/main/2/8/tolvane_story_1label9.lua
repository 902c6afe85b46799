local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は大きく息を吐いて、真っ白な画面に向き\n直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、怒るだろうな……)');","KWA();","NAM('$OWNER');","NAR('時計の針は、容赦なく進んでいく。');","KWA();","EEN('NULL');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
