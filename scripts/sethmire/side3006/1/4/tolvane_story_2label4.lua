local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、足取りも軽く家の中へ駆\nけていった。');","KWA();","NAM('$OWNER');","NAR('私も急いで部屋に戻って、クローゼットの前\nで、しばらく悩むことになった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
