local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1020_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('焼きもち、見栄、そしてほんの少しの親心。');","KWA();","NAM('$OWNER');","NAR('ひづめを鳴らして見守る、不器用な恋模様。');","KWA();","NAM('$OWNER');","NAR('今日もまた、小さな事件が起きている。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
