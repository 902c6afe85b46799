local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct217.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('でも、忘れんなよ。俺は、いつだって君の味\n方だ。');","KWA();","NAM('セスマイア');","MES('離れてたって、それは変わらねえ。');","KWA();","NAM('セスマイア');","MES('帰ってきたら、真っ先に君に会いに行く。約\n束だ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
