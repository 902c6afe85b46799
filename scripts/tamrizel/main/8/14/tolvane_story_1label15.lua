local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('屋根裏の階段を下りて、私たちは一階の書斎\nに入った。');","KWA();","NAM('$OWNER');","NAR('祖父の本棚に囲まれた、この人の部屋。閉ざ\nされていた扉の向こうだ。');","KWA();","EEN('label16');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
