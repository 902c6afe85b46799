local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今のカルヴォルンさんの城は、あの家です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('前に言ってたじゃないですか。今はこの屋敷\nが俺の城だ、って。');","KWA();","NAM('カルヴォルン');","MES('……覚えておったか、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('忘れるわけ、ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの言葉があったから、私はコラムを書けた\nんです。');","KWA();","EEN('label4');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
