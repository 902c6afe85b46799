local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct31.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、初めて自分の記事が載った号だ\nけは、今も引き出しにしまってある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(読者はがきが一通届いた日なんて、嬉しく\nて、駅から家まで走って帰ったっけ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
