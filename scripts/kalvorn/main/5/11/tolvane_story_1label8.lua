local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は、机の上でゆっくりと指を組んだ。');","KWA();","NAM('ゼンブロート');","MES('でも、あの人の目は、嘘をつく人の目じゃな\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの……。');","KWA();","NAM('ゼンブロート');","MES('警備員を二人も投げ飛ばしておいて、帰り際\nに私へ一礼していったのよ。');","KWA();","EEN('label9');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
