local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――その夜、遅く。');","KWA();","NAM('$OWNER');","NAR('家の明かりがひとつずつ消えていくなか、浴\n室の窓だけがぼんやりと光っていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
