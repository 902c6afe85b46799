local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct237.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('塔を見上げたとたん、目に映るものすべてが\n水面のように揺らいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この揺らぎ……みんなが来た夜と、同じ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の雷で、セスマイアさんたちは……！)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
