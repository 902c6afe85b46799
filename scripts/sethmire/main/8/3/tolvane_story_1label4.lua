local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の明かりは、つけたままになっていた。');","KWA();","NAM('$OWNER');","NAR('食卓の上に、白い封筒が五通、きちんと並べ\nて置かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、オルラヴィンさん、タ\nムリゼルさん、榊さん……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、セスマイアさんの字)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、もう行っちゃったの？)');","KWA();","NAM('$OWNER');","NAR('廊下の奥で、書斎の戸が細く開いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの部屋……)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
