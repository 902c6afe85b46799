local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('窓の下の通りを、四つの影が歩いていくのが\n見えた。');","KWA();","EEN('label3');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
