local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('にぎやかな食卓。一人暮らしのこの家で、こ\nんな朝は何年ぶりだろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、悪くないかも)');","KWA();","EEN('label9');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
