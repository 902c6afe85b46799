local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなの視線が、部屋の隅で本を読んでいた\nタムリゼルさんに集まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(先月は、チョコを喜んでくれたけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お返しとか、あんまり気にしてなさそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……期待しちゃ、だめだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、やっぱり気になる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、何か考えてるんですか？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、ゆっくりと本から顔を上\nげた。');","KWA();","EEN('label9');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
