local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雑炊のおかげか、その夜は原稿が驚くほどす\nらすらと進んだ。');","KWA();","NAM('$OWNER');","NAR('そして、気がつけば窓の外はすっかり明るく\nなっていて――。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ん……あれ、もう朝……？');","KWA();","EEN('NULL');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
