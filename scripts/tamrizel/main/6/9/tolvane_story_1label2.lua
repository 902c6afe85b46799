local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長の机の前に立つと、思わず背筋が伸び\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、編集長。このたびは……。');","KWA();","EEN('label3');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
