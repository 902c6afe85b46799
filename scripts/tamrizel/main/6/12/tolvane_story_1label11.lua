local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct120.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます、タムリゼルさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの夜、声を聞かせてくれて、嬉しかったで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('記事、少しずつ書き始めています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書き上がったら、タムリゼルさんに一番に読\nんでほしいんです。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
