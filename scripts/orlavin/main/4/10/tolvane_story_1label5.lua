local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('重い足を引きずるようにして、家の前までた\nどり着いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。もう、時間がない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、家では笑っていよう。みんなに心配\nはかけたくない)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
