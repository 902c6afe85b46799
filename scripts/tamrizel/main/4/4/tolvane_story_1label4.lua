local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('受け取った紙には、几帳面な筆の字がびっし\nりと並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夜遅くまで、私のために書いてくれたんだ)');","KWA();","NAM('$OWNER');","NAR('敷居の外に立ったまま、タムリゼルさんは私\nが読み終えるのを待っていてくれた。');","KWA();","EEN('label5');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
