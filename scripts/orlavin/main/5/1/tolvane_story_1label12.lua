local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('$OWNER');","NAR('伸びてきた腕に引き戻されて、私は布団の中\nへ逆戻りした。');","KWA();","EEN('NULL');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
