local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('来たときと同じ勢いで、セスマイアさんは部\n屋を出ていった。');","KWA();","NAM('$OWNER');","NAR('頭の上から、「今度は何事だ！」と、また声\nが飛んできた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、子どもみたい。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
