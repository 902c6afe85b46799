local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct70.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。');","KWA();","NAM('$OWNER');","NAR('破ったページを、エレベーターの床にそっと\n置いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただいまは、向こうで言おう)');","KWA();","NAM('$OWNER');","NAR('短刀をしっかりと抱えて、私は閉じかけた道\nの前に静かに立った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(待っててください、カルヴォルンさん)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
