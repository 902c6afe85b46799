local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜更け。玄関の明かりをつけたまま、あの人\nの帰りを待ち続けた。');","KWA();","NAM('$OWNER');","NAR('けれど、車の音はいつまでたっても聞こえな\nかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
