local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(大通りの向こうを、誰か歩いてる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の、セスマイアさん？\u3000……うん、見間\n違えるはずない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！');","KWA();","EEN('label2');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
