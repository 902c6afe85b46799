local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます……。');","KWA();","NAM('編集部員');","MES('Good morning!');","KWA();","NAM('$OWNER');","NAR('編集部のみんなが、当たり前のような顔で挨\n拶を返してきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……英語？)');","KWA();","EEN('label12');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
