local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの三人への指図はこれで済んだ。さて、残\nるはお前だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え、私にも何か言いつけるつもり……？)');","KWA();","NAM('$OWNER');","NAR('腕を組んだカルヴォルンさんが、値踏みする\nように私を見下ろしている。');","KWA();","EEN('label2');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
