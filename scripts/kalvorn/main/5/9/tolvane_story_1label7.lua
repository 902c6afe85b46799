local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct46.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('ここです。');","KWA();","NAM('$OWNER');","NAR('『柊は、のちにこの地で新たな家を興したと\n伝えられる』');","KWA();","NAM('$OWNER');","NAR('なかったはずの一文が、当たり前のような顔\nをして、そこに並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('新しい家を、興した……？');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
