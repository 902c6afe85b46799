local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜、日付が変わる少し前。明かりが残っ\nているのは、二階の私の部屋だけだった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
