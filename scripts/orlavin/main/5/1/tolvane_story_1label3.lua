local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。住宅街の屋根に、やわらかな朝の光が\n降りそそいでいた。');","KWA();","NAM('$OWNER');","NAR('どこかで雀が鳴き交わし、遠くを電車が走っ\nていく。');","KWA();","NAM('$OWNER');","NAR('いつもと変わらない、穏やかな眺めだった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
