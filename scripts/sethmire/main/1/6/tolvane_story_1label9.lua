local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('息をひそめる私たちのすぐそばを、お隣さん\nの足音がゆっくりと通り過ぎていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、こっちを見ないで……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それにしても……セスマイアさんの腕が、\n肩に触れて熱い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……行った、かな？)');","KWA();","EEN('label10');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
