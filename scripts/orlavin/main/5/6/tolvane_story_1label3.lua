local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct32.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集長は、まるで初めて会う人を見るような\n目で私を見ていた。');","KWA();","NAM('$OWNER');","NAR('冗談を言っている顔では、なかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
