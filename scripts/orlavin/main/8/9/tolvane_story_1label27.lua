local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_3.jpg"],"sounds":["sound/qk_03_07SH_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('約束のしるしを、もう一度させて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時と、同じ言葉)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの雨の夜から、きっと全部、ここにつな\nがっていたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も約束します。ずっと、あなたのそばにい\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四百年前でも、どこでも。');","KWA();","STO('0');","EEN('label28');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
