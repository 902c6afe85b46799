local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct186.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('困ったときは、僕の名前を呼んで。');","KWA();","NAM('オルラヴィン');","MES('どこにいても、必ず駆けつけるから。');","KWA();","NAM('オルラヴィン');","MES('約束だよ、$FIRSTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜、あの人は本当に来てくれた。私の\n声だけを頼りに)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
