local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1010_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目覚ましが鳴っても起きられないあなたへ。');","KWA();","NAM('$OWNER');","NAR('ちょっと強引で、とびきり甘い朝。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
