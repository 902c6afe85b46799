local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct122.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('原稿を突き返された夜、街灯の下で、話して\nごらんなさいと言ってくれた声。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
