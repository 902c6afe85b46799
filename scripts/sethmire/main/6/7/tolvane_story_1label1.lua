local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その日の昼休み。雨はまだ、しとしとと降り\n続いていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
