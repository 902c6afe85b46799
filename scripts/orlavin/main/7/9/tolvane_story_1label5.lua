local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私はオルラヴィンさんの腕の中に\n抱き寄せられていた。');","KWA();","NAM('$OWNER');","NAR('耳元で、あの人の息がかすかに震えている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……！？');","KWA();","EEN('label6');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
