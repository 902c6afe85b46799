local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct201.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ、祖母の本棚の古い本に、榊蓮司と\nいう名前を見つけた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(謀反の疑いをかけられて、幼なじみの手で\n討たれた軍師――)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その幼なじみの名は、桐セスマイア)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
