local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('支度をして外へ出ると、空は雲ひとつない青\nだった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
