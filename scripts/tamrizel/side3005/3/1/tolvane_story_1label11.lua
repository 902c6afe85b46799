local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","BLK('0','0','0');","NAM('$OWNER');","NAR('勢いよく開け放った扉が、壁に当たって大き\nな音を立てた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！');","KWA();","EEN('label12');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
