local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。ほとんど眠れないまま、夜が明けた。');","KWA();","NAM('$OWNER');","NAR('いつもなら台所から聞こえてくる、米を研ぐ\n音が、今朝は聞こえない。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
