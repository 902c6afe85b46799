local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。いつもの駅で降りて、いつもの会社へ\n向かう。違うのは、行く部屋だけだった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
