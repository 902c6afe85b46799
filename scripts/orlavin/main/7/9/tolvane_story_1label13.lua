local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、時間が止まればいいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、最後くらいは、ちゃんと顔を上げよ\nう)');","KWA();","NAM('$OWNER');","NAR('目を閉じたまま、私は深く息を吸った。');","KWA();","NAM('$OWNER');","NAR('頬の涙を手の甲で払って、その胸からゆっく\nりと顔を離した。');","KWA();","NAM('$OWNER');","NAR('そして、精いっぱいの声で告げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……オルラヴィンさん。私は、あなたに会え\nて本当に幸せでした。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
