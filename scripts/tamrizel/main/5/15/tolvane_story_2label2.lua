local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('庭先から見上げると、家の窓という窓に明か\nりがついていた。');","KWA();","NAM('$OWNER');","NAR('中から、にぎやかな笑い声が聞こえてくる。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
