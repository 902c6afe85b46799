local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct220.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('黄ばんだページの隅に、小さな字で、もう一\n行だけ書き添えられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('「その死に顔は、安らかであった」……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これは……。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
