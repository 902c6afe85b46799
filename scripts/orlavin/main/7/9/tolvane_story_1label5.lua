local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私は彼の腕の中に抱き寄せられて\nいた。');","KWA();","NAM('$OWNER');","NAR('冷たい鎧越しに、彼の鼓動が伝わってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……！？');","KWA();","EEN('label6');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
