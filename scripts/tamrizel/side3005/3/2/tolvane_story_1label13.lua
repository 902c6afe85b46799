local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('私は三人を廊下へ押し出して、扉を思いきり\n閉めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('しばらく、入ってこないでください！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……やってしまった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの前で、あんな大声を出す\nなんて)');","KWA();","EEN('label14');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
