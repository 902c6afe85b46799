local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct62.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('天守に雷が落ちる夜、時の流れがわずかに揺\nらぐ、と。');","KWA();","NAM('タムリゼル');","MES('我らがこの世に来たのは、その揺らぎに呑ま\nれたからです。');","KWA();","EEN('label7');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
