local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――それから、数日が過ぎた。');","KWA();","NAM('$OWNER');","NAR('家の脇に立つ木の葉が、少しずつ色を変え始\nめている。');","KWA();","NAM('$OWNER');","NAR('「$FIRSTNAME」と呼ばれて振り向く朝にも、も\nうすっかり慣れてしまった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
