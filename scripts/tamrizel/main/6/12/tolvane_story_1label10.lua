local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('けれど、戸の向こうからは、それきり何も聞\nこえてこないまま、二日が過ぎた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
