local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の前で、私はひとつ大きく息を吸った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(電車の中で、もう一度練り直した企画)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、通してみせる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫。私なら、できる)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
