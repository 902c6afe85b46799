local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん……！');","KWA();","NAM('$OWNER');","NAR('呼び止めた時には、紺の上着の背中はもう階\n段を下りていくところだった。');","KWA();","NAM('$OWNER');","NAR('耳の先が赤かったように見えたのは、きっと\n気のせいじゃない。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
