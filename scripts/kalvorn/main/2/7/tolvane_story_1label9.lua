local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その時、机の上のスマホが小さく震えた。');","KWA();","NAM('$OWNER');","NAR('光った画面に表示されていたのは、榊さんの\n名前だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……！');","KWA();","EEN('label10');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
