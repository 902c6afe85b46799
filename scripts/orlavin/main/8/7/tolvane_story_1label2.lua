local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('片づけを終えて振り返ると、居間にはもう誰\nもいなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、支度に行ったのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……私も、部屋に戻ろう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
