local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。顔がゆるんじゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、明日の午前中には原稿を仕上げない\nといけない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……。');","KWA();","EEN('label5');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
