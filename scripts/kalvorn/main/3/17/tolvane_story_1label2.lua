local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('入社した年の春のことは、今でもよく覚えて\nいる。');","KWA();","NAM('$OWNER');","NAR('ファッション誌を作りたくて入ったのに、配\n属されたのは営業部だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつか編集部に行ける。そう思って、ずっ\nと頑張ってきたけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だんだん、何のために働いているのか、わ\nからなくなってた)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
