local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('窓の外で、千切れた雲が、月の前を横切って\nいく。');","KWA();","NAM('$OWNER');","NAR('答えられないまま、私はその場に立ち尽くし\nていた。');","KWA();","NAM('$OWNER');","NAR('暗い居間は、自分の息づかいさえ聞こえるほ\nど静まり返っている。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
