local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……よく寝た。今、何時だろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そっか、今日はお休みだっけ。みんなはも\nう起きてるのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふあ……。');","KWA();","NAM('$OWNER');","NAR('大きく伸びをして、布団から身を起こす。');","KWA();","NAM('$OWNER');","NAR('ふと、視界の端で何かがもぞりと動いた。');","KWA();","EEN('label3');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
