local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('ゼンブロート');","MES('……あなたが？');","KWA();","NAM('$OWNER');","NAR('編集長は赤ペンを机に置くと、ゆっくりと私\nに向き直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怖い。でも、ここで引いたら、きっと後悔\nする)');","KWA();","EEN('label3');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
