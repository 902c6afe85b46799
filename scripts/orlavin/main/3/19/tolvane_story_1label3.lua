local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct149.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今ごろ、オルラヴィンさんは何をしてるか\nな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜は、私の話を聞くのが楽しみだって、\n言ってくれたのに)');","KWA();","NAM('$OWNER');","NAR('今朝、改札の向こうで大きく手を振っていた\n姿が、ふと目に浮かぶ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
