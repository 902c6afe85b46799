local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('頭が真っ白になって、オルラヴィンさんを思\nいきり突き飛ばしていた。');","KWA();","EEN('label7');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
