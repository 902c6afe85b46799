local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('エレベーターを降りた先に、見慣れた背中が\nあった。');","KWA();","NAM('$OWNER');","NAR('その腕には、まだ白い包帯が巻かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！');","KWA();","EEN('label10');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
