local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('どさどさっと、重い本が次々に床へ落ちてい\nく。');","KWA();","NAM('$OWNER');","NAR('やがて、書斎に静けさが戻る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……タムリゼルさん？');","KWA();","NAM('$OWNER');","NAR('そっと目を開けると、すぐ目の前に、あの人\nの顔があった。');","KWA();","EEN('label2');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
