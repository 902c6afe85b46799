local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('不意に、天井の明かりがついた。');","KWA();","NAM('$OWNER');","NAR('止まっていたエレベーターが、何事もなかっ\nたように上へ動き出した。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
