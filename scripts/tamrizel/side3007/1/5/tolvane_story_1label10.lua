local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お会計、私がしてきますね。');","KWA();","NAM('$OWNER');","NAR('米袋を軽々と肩に担ぐ背中に、すれ違うお客\nさんが振り返っていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
