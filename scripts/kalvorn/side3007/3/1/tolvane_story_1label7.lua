local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんのあとに続いて、人と人の\nあいだへ体を滑り込ませる。');","KWA();","NAM('$OWNER');","NAR('誰かの肩にぶつかって、頭を下げて顔を上げ\nると――。');","KWA();","NAM('$OWNER');","NAR('目の前にあった背中が、どこにも見えない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……カルヴォルンさん、どこ？)');","KWA();","EEN('label8');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
