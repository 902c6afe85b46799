local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct199_2.jpg","adv/qk_direct199_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、セスマイアさん……？)');","KWA();","NAM('$OWNER');","NAR('着物ではなく、細身のシャツにジャケット。\n足元は革の靴だ。');","KWA();","NAM('$OWNER');","NAR('長い髪をひとつに束ねた姿は、どこから見て\nも今どきの青年にしか見えない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ちょっと、かっこいいかも)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
