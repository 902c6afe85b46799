local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんには、これを。');","KWA();","NAM('$OWNER');","NAR('最後に残った小箱を、そっと両手で差し出し\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(喜んでくれるといいな)');","KWA();","EEN('label2');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
