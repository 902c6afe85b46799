local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの部屋に呼ばれるのは、\n珍しいな)');","KWA();","NAM('$OWNER');","NAR('奥の和室の障子を開けると、畳の上に、真新\nしい半紙と硯が並べてあった。');","KWA();","EEN('label4');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
