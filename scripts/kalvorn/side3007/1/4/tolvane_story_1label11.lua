local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ！');","KWA();","EEN('label12');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
