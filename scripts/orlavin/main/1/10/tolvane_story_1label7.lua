local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(お昼になったら、すぐ榊さんのところへ相\n談に行こう)');","KWA();","NAM('$OWNER');","NAR('そう心に決めると、私は目の前の原稿に向き\n直った。');","KWA();","NAM('$OWNER');","NAR('……とはいえ、落ち着いて仕事ができる状況\nでもない。');","KWA();","NAM('$OWNER');","NAR('というのも、うちの編集部には、少しばかり\n変わった事情があるのだ。');","KWA();","EEN('NULL');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
