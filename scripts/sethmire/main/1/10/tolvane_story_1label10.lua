local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……というわけで、勝手なことをすると警察\nに捕まっちゃうんです。');","KWA();","EEN('label11');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
