local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('肩を軽く押された、と思った次の瞬間、背中\nが柔らかい布団に沈んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","EEN('label10');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
