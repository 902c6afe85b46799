local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s041_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('遠い昔の、どこかのお城。……私はまた、あ\nの夢の中にいる。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
