local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('席に戻ったとたん、体じゅうから力が抜けて\nいった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を書けばいいのか、自分でもわからなく\nなってきた)');","KWA();","NAM('$OWNER');","NAR('画面に映る企画書の文字が、ぼやけてにじん\nでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、もうだめなのかな)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
