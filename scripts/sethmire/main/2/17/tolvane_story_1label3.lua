local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct200.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(昼間、榊さんとの握手を見られて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(定時で急いで帰ったのも、もしかして、私\nたちの後をつけるため？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(通りがかっただけなんて、嘘だったんだ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
