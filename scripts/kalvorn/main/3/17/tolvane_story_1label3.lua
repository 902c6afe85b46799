local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct31.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、営業部の頃に一度だけ書いた紹\n介記事は、今も引き出しにしまってある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(読んだ人からはがきが一通届いた日は、嬉\nしくて、駅から家まで走って帰ったっけ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
