local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「……おやおや。お邪魔だったかな」');","KWA();","NAM('$OWNER');","NAR('振り返ると、台所の入り口にオルラヴィンさ\nんが立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつから見てたんだろう)');","KWA();","EEN('label7');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
