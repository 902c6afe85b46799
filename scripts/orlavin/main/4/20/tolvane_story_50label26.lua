local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、心の準備が……。');","KWA();","NAM('オルラヴィン');","MES('ごめんね。');","KWA();","NAM('オルラヴィン');","MES('でも、もう待てそうにないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……っ。');","KWA();","NAM('$OWNER');","NAR('言いかけた言葉は、重なった唇に吸い込まれ\nていった。');","KWA();","EEN('label27');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
