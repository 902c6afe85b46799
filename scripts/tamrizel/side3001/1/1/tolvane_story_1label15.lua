local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('枕元の小さな灯りが、あの方の頬に柔らかな\n影を落としていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……すう……。');","KWA();","NAM('$OWNER');","NAR('城にいた頃、眠る者の枕元に座るのは、寝ず\nの番の時だけだった。');","KWA();","EEN('label16');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
