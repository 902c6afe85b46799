local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ばさり、と編集長の机の上で、分厚いファイ\nルが閉じられた。');","KWA();","EEN('label4');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
