local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……っ。');","KWA();","NAM('$OWNER');","NAR('唇が重なり、オルラヴィンさんの指先が、私\nの頬に残る涙の跡をそっとなぞった。');","KWA();","EEN('label29');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
