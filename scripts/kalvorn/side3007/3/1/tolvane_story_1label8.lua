local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('人垣の向こうから伸びてきた手に、いきなり\n腕をつかまれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、誰……！');","KWA();","EEN('label9');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
