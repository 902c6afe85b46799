local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('三月十三日、ホワイトデーの前の晩。');","KWA();","NAM('$OWNER');","NAR('バレンタインから、ちょうどひと月が経とう\nとしていた。');","KWA();","NAM('$OWNER');","NAR('家の窓には、まだ明かりが灯っている。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
