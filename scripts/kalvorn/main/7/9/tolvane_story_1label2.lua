local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('けれど指先が届く前に、カルヴォルンさんは\n身をひるがえした。');","KWA();","NAM('$OWNER');","NAR('暗がりへ飛び込んだ背中が、炎の色に呑まれ\nて消えていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待って……！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
