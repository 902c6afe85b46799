local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り返ると、編集長は床に落ちたゲラの切れ\n端を、一枚だけ拾い上げていた。');","KWA();","NAM('$OWNER');","NAR('『私の城は』の一行が刷られた、あの切れ端\nだ。');","KWA();","NAM('$OWNER');","NAR('しばらくそれを見つめてから、黙って上着の\nポケットにしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の……)');","KWA();","NAM('$OWNER');","NAR('何か言いかけたように見えたけれど、編集長\nの口から言葉は出てこなかった。');","KWA();","NAM('$OWNER');","NAR('代わりに、廊下のほうから、ばたばたと駆け\nる足音が近づいてきた。');","KWA();","NAM('$OWNER');","NAR('息を切らして編集部に飛び込んできたのは、\n榊さんだった。');","KWA();","EEN('label4');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
