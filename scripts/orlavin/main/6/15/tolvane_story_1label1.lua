local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('連れてこられたのは、町外れの長い石段だっ\nた。');","KWA();","NAM('$OWNER');","NAR('てっぺんまで上ると、町の明かりが足元に広\nがっている。');","KWA();","NAM('$OWNER');","NAR('丸い月が、手の届きそうな近さにあった。');","KWA();","EEN('label2');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
