local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkava3004_e1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('『謹んで、新春のお慶びを申し上げます』');","KWA();","NAM('$OWNER');","NAR('『旧年中は、家主殿に大変お世話になりまし\nた』');","KWA();","NAM('$OWNER');","NAR('『本年も、あなたのおそばでお守りいたしま\nす』');","KWA();","NAM('$OWNER');","NAR('『タムリゼル』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一文字一文字、すごく丁寧に書いてある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お守りいたします、だって。胸の奥が熱く\nなる)');","KWA();","FOU('0','0','0');","EEN('label28');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
