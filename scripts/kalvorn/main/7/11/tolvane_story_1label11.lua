local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct77.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('笑っててくれって、言われたのに……。');","KWA();","NAM('$OWNER');","NAR('こぼれた涙をぬぐおうとして、私はふと顔を\n上げた。');","KWA();","NAM('$OWNER');","NAR('食卓の上に、布巾をかけた皿がひとつ、置い\nてあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あれは？');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
