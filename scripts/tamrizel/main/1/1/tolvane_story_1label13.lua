local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct26.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('勝手に読んだんですか？');","KWA();","NAM('$OWNER');","NAR('突きつけられたページには、石垣だけが残る\n古い城跡の写真が載っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この石垣……夢で見たお城に似てる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('このページが、どうかしたんですか？');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
