local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('今朝も、戸の前のお盆は、湯のみの底まで空\nになっていた。');","KWA();","NAM('$OWNER');","NAR('そのそばに、小さく折りたたまれた紙が置か\nれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ……タムリゼルさんの字だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもの、几帳面な筆づかい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(御武運を、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行ってきます、タムリゼルさん。');","KWA();","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
