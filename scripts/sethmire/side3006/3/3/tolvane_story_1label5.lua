local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('体がふわりと宙に浮く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃああっ！');","KWA();","NAM('$OWNER');","NAR('まぶたの裏で、世界がくるりと回った。');","KWA();","EEN('label6');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
