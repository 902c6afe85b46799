local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長が、私を推薦……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの編集長が。特集のときは、あんなに不\n機嫌そうだったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、ひょっとして、見直してくれた\nのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(憧れのファッション誌。今度こそ、夢に手\nが届くかもしれない)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
