local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、ゆうべからずっと様子が\nおかしかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(揺らぎのことで、一人で思い詰めてなけれ\nばいいけど)');","KWA();","NAM('$OWNER');","NAR('ふと横を見ると、榊さんも、家のほうをじっ\nと見つめていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……榊さん？');","KWA();","EEN('label6');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
