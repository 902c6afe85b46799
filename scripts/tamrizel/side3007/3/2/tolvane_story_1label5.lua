local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重箱の蓋を開けると、煮しめの甘い香りがふ\nわりと広がった。');","KWA();","EEN('label6');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
