local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('もう一度、戸が叩かれた。今度は、さっきよ\nりも静かに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん？\u3000お願いですから、今夜は\nもう――');","KWA();","EEN('label8');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
