local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして……)');","KWA();","NAM('$OWNER');","NAR('庭に面した部屋の戸を開けると、窓辺に立つ\n人影があった。');","KWA();","EEN('label16');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
