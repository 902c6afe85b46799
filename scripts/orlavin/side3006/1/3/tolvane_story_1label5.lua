local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ひと口飲むと、優しい甘さが、体の奥まで広\nがっていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おいしいです。なんだか、ほっとします。');","KWA();","EEN('label6');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
