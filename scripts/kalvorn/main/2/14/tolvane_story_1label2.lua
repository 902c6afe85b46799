local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関の明かりをつけると、家の奥から何やら\nにぎやかな物音が聞こえてきた。');","KWA();","EEN('label3');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
