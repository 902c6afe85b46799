local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s108_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('閃光が、見知らぬ城の石垣を一瞬だけ浮かび\n上がらせた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
