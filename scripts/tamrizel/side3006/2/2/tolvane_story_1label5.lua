local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(それにしても、みんなで晩ごはんの支度な\nんて珍しい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもは、タムリゼルさんと私で作ってい\nるのに)');","KWA();","NAM('$OWNER');","NAR('階段を下りると、香ばしい揚げ物の匂いがし\nてきた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
