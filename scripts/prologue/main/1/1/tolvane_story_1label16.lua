local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('祖母が遺してくれたこの家で、私は一人で暮\nらしている。');","KWA();","NAM('$OWNER');","NAR('広すぎる居間に、時計の音だけがやけに大き\nく響いていた。');","KWA();","NAM('貴女');","MES('(夢の話なんて、誰かにしたら笑われちゃう\nかな)');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
