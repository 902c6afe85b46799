local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('まどろみの中で、誰かが私を呼んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……だれ……？\u3000まだ、眠い……)');","KWA();","EEN('label12');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
