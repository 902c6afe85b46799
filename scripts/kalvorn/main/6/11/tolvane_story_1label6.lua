local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――翌朝。門の外には、冷たく澄んだ光が満\nちていた。');","KWA();","NAM('$OWNER');","NAR('みんなが帰るまで、あと五日。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
