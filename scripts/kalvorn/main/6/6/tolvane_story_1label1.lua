local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct63.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('揺らぎとは、あの夜の雷が残した波です。');","KWA();","NAM('タムリゼル');","MES('池に石を投げ込めば、波の輪は岸まで広がっ\nて、また返ってくるでしょう。');","KWA();","EEN('label2');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
