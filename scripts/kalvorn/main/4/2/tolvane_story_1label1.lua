local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……できた。会社から飛んで帰ってきて、三\n時間。やっと、最後まで書けた……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('締めくくりも、ちゃんと自分の言葉になって\nると思う。');","KWA();","EEN('label2');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
