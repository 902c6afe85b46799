local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あと十分でお昼休み……。時計の針、さっ\nきから全然進まない)');","KWA();","NAM('$OWNER');","NAR('午前中の仕事は、まるで手につかなかった。\n頭に浮かぶのは家の四人のことばかり。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
