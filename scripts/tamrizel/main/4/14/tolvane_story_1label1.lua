local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します……。');","KWA();","NAM('$OWNER');","NAR('書斎の中は、机の上の明かりだけが灯ってい\nて、本の山が壁のように影を作っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、起きてますか？');","KWA();","EEN('label2');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
