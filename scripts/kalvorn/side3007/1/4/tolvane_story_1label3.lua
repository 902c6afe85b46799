local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('言うが早いか、手首をつかまれて、ぐいと引\nき寄せられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください！\u3000まだ着替えてもいな\nいんです！');","KWA();","NAM('$OWNER');","NAR('パジャマの裾を押さえる私を見て、カルヴォ\nルンさんはようやく手を離した。');","KWA();","EEN('label4');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
