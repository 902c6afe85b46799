local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、嘆いていても原稿は一行も進ま\nない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せめてネタだけでも決めないと。歴史のこ\nぼれ話、何かないかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんに相談すれば、ついでにヒントもも\nらえるかも)');","KWA();","NAM('$OWNER');","NAR('小さくため息をついて、私はパソコンの画面\nに視線を戻した。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
