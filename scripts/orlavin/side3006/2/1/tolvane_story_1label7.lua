local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の近くまで来ると、門の前に誰かが立って\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは……タムリゼルさん？');","KWA();","EEN('label8');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
