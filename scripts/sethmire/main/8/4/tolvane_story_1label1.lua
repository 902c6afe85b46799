local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、間に合って……！)');","KWA();","NAM('$OWNER');","NAR('城山の坂道を、私は息を切らして駆け上がっ\nた。');","KWA();","NAM('$OWNER');","NAR('丘の上の展望塔が、稲光のたびに、夜空へ白\nく浮かび上がる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの上に、セスマイアさんがいる)');","KWA();","NAM('$OWNER');","NAR('東の空が、わずかに白みはじめていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
