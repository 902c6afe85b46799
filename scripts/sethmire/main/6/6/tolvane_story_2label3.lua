local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s041_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日は、朝から冷たい雨だった。庭の木の枝\nから、しずくが絶え間なく落ちている。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、朝ごはんの席にも顔を見\nせなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれから、ひと言も話せてない)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
