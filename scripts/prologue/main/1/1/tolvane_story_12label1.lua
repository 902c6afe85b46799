local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今の、どこから……？)');","KWA();","NAM('$OWNER');","NAR('みんながいっせいに口をつぐみ、窓のほうへ\n顔を向けた。');","KWA();","NAM('$OWNER');","NAR('カーテンの向こうで、雨に打たれながら何か\nが動いている。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
