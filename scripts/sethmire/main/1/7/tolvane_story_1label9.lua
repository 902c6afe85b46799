local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('着きました。ここが私の家です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……って、ゆうべからいるんだから、知って\nますよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(外から見れば、いつもと同じ家。武将が四\n人も住んでるなんて、誰も思わないよね)');","KWA();","EEN('label10');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
