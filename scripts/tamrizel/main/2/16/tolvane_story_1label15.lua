local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ふう。原稿、やっと終わりが見えてきた。\nあと少し)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家では今ごろ、タムリゼルさんが時計をに\nらんでるかも……)');","KWA();","NAM('$OWNER');","NAR('画面の隅の時刻は、いつの間にか夜の七時を\n回っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そろそろ、榊さんと約束した時間だ)');","KWA();","EEN('label16');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
