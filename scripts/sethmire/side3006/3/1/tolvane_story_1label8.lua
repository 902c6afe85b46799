local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うが早いか、セスマイアさんは庭の大きな\n木に手をかけた。');","KWA();","NAM('$OWNER');","NAR('木の下で草をはんでいた馬が、あきれたよう\nに鼻を鳴らす。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、するすると枝の上へ登っ\nていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと！');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
