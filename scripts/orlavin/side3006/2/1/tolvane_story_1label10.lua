local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、門の前から一歩も動こう\nとしない。');","KWA();","NAM('$OWNER');","NAR('その背後の家の中から、何やら慌ただしい物\n音が聞こえてくる。');","KWA();","EEN('label11');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
