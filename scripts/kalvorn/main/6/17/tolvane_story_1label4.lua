local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('今夜も、遅くなっちゃった。');","KWA();","NAM('$OWNER');","NAR('門をくぐると、玄関の明かりがついたままに\nなっていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
