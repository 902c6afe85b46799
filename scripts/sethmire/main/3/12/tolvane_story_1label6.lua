local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(家に着いちゃった。オルラヴィンさんのこ\nと、みんなにどう話そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、記事のことも……)');","KWA();","NAM('$OWNER');","NAR('玄関の前で鍵を探していると、門の陰から人\n影が現れた。');","KWA();","EEN('label7');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
