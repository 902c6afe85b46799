local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('だめです……。');","KWA();","NAM('オルラヴィン');","MES('……そっか。君が嫌なら、やめておくよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌なんじゃないんです。ただ……怖くて。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。怖がらせたりしないから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……っ。');","KWA();","EEN('label25');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
