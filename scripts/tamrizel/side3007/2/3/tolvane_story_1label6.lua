local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('風呂敷をほどいて蓋を開けると、みんなの口\nから、いっせいに歓声が上がった。');","KWA();","EEN('label7');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
