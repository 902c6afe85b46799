local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はセスマイアさんの腕をつかんで、編集部\nから連れ出した。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
