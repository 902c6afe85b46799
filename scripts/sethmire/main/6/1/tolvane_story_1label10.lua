local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct218.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(宴に来ていたのは、テレビで見るような偉\nい人や、お金持ちばかりだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういう人たちを狙って、待ち伏せしてた\nんだ)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
