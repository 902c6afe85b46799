local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは黙ったまま、硬いハートを\n見つめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもの元気な笑顔が見たいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……私まで、落ち込んできちゃった)');","KWA();","EEN('label4');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
