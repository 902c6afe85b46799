local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ふと時計を見て、私は慌てて立ち上がった。');","KWA();","NAM('貴女');","MES('(いけない、今日は異動の初日なのに！)');","KWA();","NAM('$OWNER');","NAR('急いで身支度を整えながら、何気なくテレビ\nをつける。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
