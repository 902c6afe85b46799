local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('男の人は戸の陰に引っ込むと、顔だけをそっ\nとのぞかせた。');","KWA();","NAM('？？？');","MES('……本当に、生きてる人間か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('生きてます。ほら、足だってちゃんとありま\nすから。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
