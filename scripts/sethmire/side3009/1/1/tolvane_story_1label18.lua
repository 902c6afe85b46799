local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二人きりの部屋は、しんとした静けさに包ま\nれていた。');","KWA();","NAM('$OWNER');","NAR('耳元で響く鼓動を数えるうちに、まぶたがと\nろりと重くなっていく。');","KWA();","NAM('$OWNER');","NAR('窓の外では、庭の木がそっと枝を揺らしてい\nた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
