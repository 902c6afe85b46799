local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ひとつつまんで、そっと口に入れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(甘い……。それに、ちょっとだけほろ苦い)');","KWA();","NAM('$OWNER');","NAR('口の中でゆっくり溶けて、苺の甘酸っぱさが\n広がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに失敗してたのに。毎晩、頑張って\nたもんね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく、おいしいです。');","KWA();","EEN('label8');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
