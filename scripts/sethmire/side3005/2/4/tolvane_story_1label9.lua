local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次の瞬間、私はセスマイアさんの腕の中にい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなが見てるのに……！)');","KWA();","NAM('$OWNER');","NAR('背中の向こうで、カルヴォルンさんがわざと\nらしく咳払いをした。');","KWA();","EEN('label10');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
